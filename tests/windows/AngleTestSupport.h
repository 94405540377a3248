#pragma once
// Support of the angle-box tests: the degree sign and seconds mark of the
// degrees-minutes-seconds texts, degrees to radians with the program's π, an
// angle box shown active, and typing digits into the masked angle field and
// choosing a format as a user does.
#include <QPoint>
#include <QRadioButton>
#include <QString>
#include <QtTest/QtTest>

#include "support/SpurPair.h"  // radians(), the one conversion of every test
#include "windows/DialogTestSupport.h"
#include "windows/WindowWalk.h"
#include "windows/pair/AngleDialog.h"

namespace zarv::test {

inline const QString kDegreeSign = QString::fromUtf8("°");
inline const QString kSegundos = "\"";

// An angle box shown through the registry and made the active window.
inline ui::AngleDialog* showAngle(const char* name) { return static_cast<ui::AngleDialog*>(showActive(name)); }

inline void typeDigits(ui::AngleDialog* d, const char* digits)
{
    d->angleField()->setFocus();
    QTest::keyClicks(d->angleField(), digits);
}

// A format option clicked on its caption (not the empty room beside it), as
// a user clicks it; true once it is the option checked.
[[nodiscard]] inline bool chooseFormat(ui::AngleDialog* d, int format)
{
    QRadioButton* o = d->formatOption(format);
    clica(o, QPoint(20, o->height() / 2));
    return QTest::qWaitFor([o] { return o->isChecked(); });
}

} // namespace zarv::test
