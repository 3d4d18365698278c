// The rules about a form's controls that every window system follows alike: which control
// class a description makes, the order of the tab stops and the order a screen reader meets
// the controls in, and what selecting a radio button does. Each window system's control
// classes fill them in: a control has Name(), TabOrder() and Buddy(); a radio button
// Checked(), Mark(bool) and Group().
#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/rtl/description.h"

namespace tarvik {

// The control of the description's class, made for the form.
template <class Control, class Image, class Label, class Edit, class Button, class RadioButton, class Form>
std::unique_ptr<Control> MakeControl(Form* form, const TControlDescription& d) {
  switch (d.Class) {
    case TControlClass::Image: return std::make_unique<Image>(form, d);
    case TControlClass::Label: return std::make_unique<Label>(form, d);
    case TControlClass::Edit: return std::make_unique<Edit>(form, d);
    case TControlClass::Button: return std::make_unique<Button>(form, d);
    case TControlClass::RadioButton: return std::make_unique<RadioButton>(form, d);
  }
  return nullptr;
}

// The controls that are in the tab order, in it.
template <class Control>
std::vector<Control*> TabOrder(const std::vector<Control*>& controls) {
  std::vector<Control*> order;
  for (Control* c : controls)
    if (c->TabOrder() >= 0) order.push_back(c);
  std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) { return a->TabOrder() < b->TabOrder(); });
  return order;
}

// The next control from `from` in the tab order (the previous one unless forward), wrapping,
// that `takes` accepts; from one outside the order, the first (or the last). Null for none.
template <class Control, class Takes>
Control* NextInTabOrder(const std::vector<Control*>& tab_order, const Control* from, bool forward, Takes takes) {
  const int n = static_cast<int>(tab_order.size());
  const auto at = std::find(tab_order.begin(), tab_order.end(), from);
  const int start = at == tab_order.end() ? (forward ? n - 1 : 0) : static_cast<int>(at - tab_order.begin());
  for (int step = 1; step <= n; ++step) {
    Control* c = tab_order[((start + (forward ? step : -step)) % n + n) % n];
    if (takes(c)) return c;
  }
  return nullptr;
}

// The controls in the order a screen reader meets them: the tab order, each control just after
// the labels that name it (a label's Buddy()), then the labels that name none.
template <class Control, class IsLabel>
std::vector<Control*> ReadingOrder(const std::vector<Control*>& controls, const std::vector<Control*>& tab_order,
                                   IsLabel is_label) {
  std::vector<Control*> order;
  const auto labels_of = [&](const char* name) {
    for (Control* c : controls)
      if (is_label(c) && (name ? c->Buddy() && std::string_view(c->Buddy()) == name : !c->Buddy())) order.push_back(c);
  };
  for (Control* c : tab_order) {
    labels_of(c->Name());
    order.push_back(c);
  }
  labels_of(nullptr);
  return order;
}

// The radio buttons among the controls, in their order: the group of every radio button of a
// form, as they all have the form as parent.
template <class RadioButton, class Control>
std::vector<RadioButton*> RadioGroup(const std::vector<Control*>& controls) {
  std::vector<RadioButton*> group;
  for (Control* c : controls)
    if (auto* radio = dynamic_cast<RadioButton*>(c)) group.push_back(radio);
  return group;
}

// Selecting a radio button that is not selected marks it (and makes it the tab stop), then
// unmarks the others of its group without any event; returns whether its OnClick is raised
// now, which the handler sees the new choice in. Selecting the selected one, or deselecting,
// raises nothing.
template <class RadioButton>
bool MarkInGroup(RadioButton* radio, bool checked) {
  if (checked == radio->Checked()) return false;
  radio->Mark(checked);
  if (!checked) return false;
  for (RadioButton* other : radio->Group())
    if (other != radio) other->Mark(false);
  return true;
}

}  // namespace tarvik
