// The member-of relation of the radio buttons over AT-SPI, by which a screen reader knows
// them for one group and says a button's place in it ("2 of 3"). Qt 6.4's bridge answers a
// relation set only with the labelled-by, label-for, controlled-by and controller-for kinds;
// here its handler of the accessible objects' calls is wrapped, once the bridge has made it,
// and the relation set of a radio button answered in full. Every other call goes to Qt's.
#pragma once

namespace tarvik {

// Once, after the application object is made; the wrapping itself waits for the bridge.
void ExposeRadioGroups();

}  // namespace tarvik
