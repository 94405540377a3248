/*
 * Holds one division wheel reader for all callers, empty until assigned.
 */
#include "windows/pair/DivisionWheels.h"

namespace zarv::ui {

DivisionWheelSource& divisionWheelSource()
{
    static DivisionWheelSource source;
    return source;
}

} // namespace zarv::ui
