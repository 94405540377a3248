#pragma once
// Where the tooth-number dialog finds the division wheel list of the chosen
// machine for its prime test: the machine database's windows put their
// reader here; without one there is no list.
#include <functional>
#include <optional>
#include <vector>

#include "core/pair/PairDialogs.h"

namespace zarv::ui {

using DivisionWheelSource = std::function<std::optional<std::vector<dialogs::RodaDivisora>>()>;
DivisionWheelSource& divisionWheelSource();

} // namespace zarv::ui
