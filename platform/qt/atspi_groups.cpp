/*
 * Puts a handler in front of Qt's on the accessibility bus, so that a radio button's
 * GetRelationSet is answered here and other calls pass through. ExposeRadioGroups installs an
 * observer, whose activation queues Wrap on the event loop; Wrap replaces the registered object
 * with a GroupRelations that keeps Qt's as its fallback. A call then runs from handleMessage
 * through RadioAt, which turns the object path back into a widget, to RelationsOf, which builds
 * the reply. The reply's types have to be registered before one is sent, so Wrap does that before
 * it registers the wrapper.
 */
#include "platform/qt/atspi_groups.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QTimer>

#include "platform/qt/radio_button.h"

namespace tarvik {
namespace {

// What the AT-SPI protocol fixes: the objects' paths, the relations' numbers.
constexpr char kAccessiblePath[] = "/org/a11y/atspi/accessible";
constexpr char kAccessibleInterface[] = "org.a11y.atspi.Accessible";
constexpr uint kLabelFor = 1, kLabelledBy = 2, kControllerFor = 3, kControlledBy = 4, kMemberOf = 5;
// What Qt fixes: the name of its connection to the accessibility bus.
constexpr char kQtConnection[] = "a11y";

struct Reference {  // an object on the bus: (so)
  QString service;
  QDBusObjectPath path;
};
struct Relation {  // (ua(so))
  uint type;
  QList<Reference> targets;
};

QDBusArgument& operator<<(QDBusArgument& a, const Reference& r) {
  a.beginStructure();
  a << r.service << r.path;
  a.endStructure();
  return a;
}
// Nothing here reads a relation set, but qDBusRegisterMetaType needs a reader beside the writer.
const QDBusArgument& operator>>(const QDBusArgument& a, Reference& r) {
  a.beginStructure();
  a >> r.service >> r.path;
  a.endStructure();
  return a;
}
QDBusArgument& operator<<(QDBusArgument& a, const Relation& r) {
  a.beginStructure();
  a << r.type << r.targets;
  a.endStructure();
  return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, Relation& r) {
  a.beginStructure();
  a >> r.type >> r.targets;
  a.endStructure();
  return a;
}

}  // namespace
}  // namespace tarvik

// The macro specialises a Qt template and so has to stand at global scope, between the two halves
// of the namespace.
Q_DECLARE_METATYPE(tarvik::Reference)
Q_DECLARE_METATYPE(tarvik::Relation)

namespace tarvik {
namespace {

QString PathOf(QAccessibleInterface* iface) {
  return QLatin1String(kAccessiblePath) + QLatin1Char('/') + QString::number(QAccessible::uniqueId(iface));
}

// The inverse of PathOf. Null for a path outside the prefix, a last part that is not a number, an
// id with no live interface, and a control of another kind.
TRadioButton* RadioAt(const QString& path) {
  const QString prefix = QLatin1String(kAccessiblePath) + QLatin1Char('/');
  if (!path.startsWith(prefix)) return nullptr;
  bool number = false;
  const uint id = path.mid(prefix.size()).toUInt(&number);
  QAccessibleInterface* iface = number ? QAccessible::accessibleInterface(id) : nullptr;
  return iface ? qobject_cast<TRadioButton*>(iface->object()) : nullptr;
}

// Qt's flag says what the target is to the button, AT-SPI's number what the button is to the
// target, so the direction turns over: a target that is its Label gives labelled-by, 2.
uint AtspiRelation(QAccessible::Relation relation) {
  if (relation & QAccessible::Label) return kLabelledBy;
  if (relation & QAccessible::Labelled) return kLabelFor;
  if (relation & QAccessible::Controller) return kControlledBy;
  return kControllerFor;
}

QList<Relation> RelationsOf(TRadioButton* radio, const QString& service) {
  QList<Relation> relations;
  const auto reference = [&service](QAccessibleInterface* iface) { return Reference{service, QDBusObjectPath(PathOf(iface))}; };
  for (const auto& [target, relation] : QAccessible::queryAccessibleInterface(radio)->relations())
    relations.append({AtspiRelation(relation), {reference(target)}});
  // Readers take the members in reverse order, as GTK gives them.
  Relation group{kMemberOf, {}};
  // Prepending reverses the order: a group of A, B, C goes out as C, B, A.
  for (TRadioButton* member : radio->Group()) group.targets.prepend(reference(QAccessible::queryAccessibleInterface(member)));
  relations.append(group);
  return relations;
}

class GroupRelations : public QDBusVirtualObject {
 public:
  GroupRelations(QDBusVirtualObject* qt, QObject* parent) : QDBusVirtualObject(parent), qt_(qt) {}

  QString introspect(const QString& path) const override { return qt_->introspect(path); }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() == QLatin1String(kAccessibleInterface) && message.member() == QLatin1String("GetRelationSet")) {
      if (TRadioButton* radio = RadioAt(message.path())) {
        connection.send(message.createReply(QVariant::fromValue(RelationsOf(radio, connection.baseService()))));
        return true;
      }
    }
    return qt_->handleMessage(message, connection);
  }

 private:
  // Not owned. Wrap makes this object a child of Qt's handler, so the two go together and the
  // pointer stays valid.
  QDBusVirtualObject* qt_;
};

// Qt registers its handler when a reader turns accessibility on, after telling the observers.
void Wrap() {
  QDBusConnection bus{QString::fromLatin1(kQtConnection)};
  auto* qt = qobject_cast<QDBusVirtualObject*>(bus.isConnected() ? bus.objectRegisteredAt(QLatin1String(kAccessiblePath)) : nullptr);
  // Accessibility can be turned on more than once; without the second test the wrapper would be
  // wrapped again.
  if (!qt || dynamic_cast<GroupRelations*>(qt)) return;
  qDBusRegisterMetaType<Reference>();
  qDBusRegisterMetaType<QList<Reference>>();
  qDBusRegisterMetaType<Relation>();
  qDBusRegisterMetaType<QList<Relation>>();
  // A path holds one object at a time, so Qt's has to leave before the wrapper can be registered
  // there.
  bus.unregisterObject(QLatin1String(kAccessiblePath));
  bus.registerVirtualObject(QLatin1String(kAccessiblePath), new GroupRelations(qt, qt), QDBusConnection::SubPath);
}

class Observer : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    // Run directly, Wrap would find no handler yet and return without effect.
    if (active) QTimer::singleShot(0, QCoreApplication::instance(), Wrap);
  }
};

}  // namespace

void ExposeRadioGroups() {
  // Static, because Qt keeps the pointer. If accessibility is already on, no change will be
  // reported, so the call below stands in for it.
  static Observer observer;
  QAccessible::installActivationObserver(&observer);
  if (QAccessible::isActive()) observer.accessibilityActiveChanged(true);
}

}  // namespace tarvik
