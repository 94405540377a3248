#pragma once
// The step routers of every module: each maps a step number to the window of
// that step (see StepRouter.h for the frame and RouterTables.cpp for the
// tables). The callers choose the step: the module switch step 0, the
// configuration window the first step of its option, each dialog the step
// after its own, a data-box button the step it stands for.
#include <cstdint>
#include <string>
#include <vector>

#include "core/workflow/StepRouter.h"
#include "core/workflow/UiEdits.h"

namespace zarv::workflow {

// Load capacity ("ccc"); yields to the message loop once after showing.
void sNavegaCCC(int16_t step);
// Complete geometry ("cgc"), geometric analysis ("agm"), tolerances ("tol"),
// conjugate diameters ("dce").
void sNavegaCGC(double step);
void sNavegaAGM(double step);
void sNavegaTOL(double step);
void sNavegaDC(double step);
// Gear-train kinds ("jdr"): 0 and 1, 2, 3 (and step 0 of the module), 4, 5, 6.
void sNavegaJDR0(double step);
void sNavegaJDR2(double step);
void sNavegaJDR3(double step);
void sNavegaJDR4(double step);
void sNavegaJDR5(double step);
void sNavegaJDR6(double step);
// Centre distance, diameters, angles, profile shift, contact ratio,
// thickness, fit.
void sNavegaA(double step);
void sNavegaD(double step);
void sNavegaAng(double step);
void sNavegaDesloc(double step);
void sNavegaRecobrim(double step);
void sNavegaEspes(double step);
void sNavegaAjuste(double step);
// Span, over-ball, backlash, drawing, machining time, involutometry.
void sNavegaW(double step);
void sNavegaM(double step);
void sNavegaJogo(double step);
void sNavegaDes(double step);
void sNavegaTempo(double step);
void sNavegaPermuta(double step);

// Every router table by its name ("sNavegaCGC"); null for an unknown name.
const RouterSpec* routerByName(const std::string& name);
// The names of all routers.
std::vector<std::string> routerNames();

// Registers every router in the router table by its name, so the module
// switch reaches them (called once at start-up).
void registerStepRouters();

// The router of the current module (gModulo; in "jdr" by gTipoTrem), as the
// dialogs choose it when they go on with the next step; null for a key
// without a router ("Novo", "Sair").
const RouterSpec* routerOfCurrentModule();
// Runs the router of the current module with a step (nothing without one).
void navigateCurrentModule(double step);

// The service step of frmccc2 (step 1 of "ccc" and of gear-train kind 2):
// with a defined ratio and an unequal wheel arrangement the ratio field and
// its label show and the field takes the focus; otherwise they hide, the
// field is emptied, both arrangement markers turn olive (32896) and both
// limit labels are emptied.
UiEdits fPassoServico();

} // namespace zarv::workflow
