#pragma once
// Support of the angle-box tests: the degree sign and seconds mark of the
// degrees-minutes-seconds texts, degrees to radians with the program's π, and
// typing digits into the masked angle field as a user does.
#include <QString>
#include <QtTest/QtTest>

#include "support/SpurPair.h"  // radians(), the one conversion of every test
#include "windows/pair/AngleDialog.h"

namespace zarv::test {

inline const QString kDegreeSign = QString::fromUtf8("°");
inline const QString kSegundos = "\"";

inline void typeDigits(ui::AngleDialog* d, const char* digits)
{
    d->angleField()->setFocus();
    QTest::keyClicks(d->angleField(), digits);
}

} // namespace zarv::test
