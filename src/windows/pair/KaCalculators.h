#pragma once
// The three calculators of the tooth-height factor box: ka from the tip
// diameter (frmKafda), from the root diameter of the mating wheel (frmkafdf)
// and from a diameter to be reached on the mating wheel (frmkafdy). Each
// learns its wheel and the pair's data when it is opened and keeps them; the
// tip and root calculators answer into the field of that wheel whatever
// happens in the box meanwhile, the dy calculator (always wheel 2's factor)
// into the field of the wheel the box's limits frame names current when
// "&Ok" is pressed. A calculator stays open when the input windows close.
#include <QString>

#include "core/pair/ToothHeight.h"

namespace zarv::ui {

struct KaCalculatorContext {
    int wheel = 0;            // 0 wheel 1, 1 wheel 2
    float raioRef = 0;        // reference radius of that wheel, mm
    float raioRef2 = 0;       // reference radius of wheel 2 (frmkafdy), mm
    float helixAngle = 0;     // the pair's helix angle of wheel 2's reference radius, rad
    dialogs::ToothHeightPair pair;
};

// Opens a calculator for the box's current wheel ("frmkafdy": wheel 2).
void openKaCalculator(const QString& name, const KaCalculatorContext& context);

} // namespace zarv::ui
