#pragma once
// While a range check runs: the control whose taking of the focus (or whose
// click) asked for it, so a refusal can speak of what the user did; null when
// code ran the check.
class QWidget;

namespace zarv::ui {

QWidget* validationTarget();

} // namespace zarv::ui
