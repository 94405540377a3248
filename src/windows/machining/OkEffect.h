#pragma once
// The effect of an OK of the machining windows on screen: the data box's
// labels and step button, then the next step (a router or a window).
#include "core/machining/TempoDialogs.h"

namespace zarv::ui {

void applyOkEffect(const machining::EfeitoOk& e);

} // namespace zarv::ui
