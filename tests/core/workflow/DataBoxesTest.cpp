// Data boxes: the designs on the grid and the click of a step button.
#include <gtest/gtest.h>

#include <string>

#include "core/state/ProgramState.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/MainFrame.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::workflow;

TEST(DataBoxes, DesignsStandOnTheGrid)
{
    for (const DataBoxDesign* d : dataBoxDesigns()) {
        SCOPED_TRACE(d->window);
        EXPECT_EQ(dataBoxDesign(d->window), d);
        EXPECT_EQ(d->firstLabel.size(), d->buttons.size());
        for (std::size_t b = 0; b < d->buttons.size(); ++b) {
            // The first label of a step stands on the button's row.
            const int first = d->firstLabel[b];
            ASSERT_LT(first, int(d->labels.size()));
            EXPECT_NEAR(d->labels[first].top, d->buttons[b].top, 3) << b;
            EXPECT_NEAR(d->labels[first].left, kLeftValor, 3) << b;
        }
    }
    EXPECT_EQ(dataBoxDesign("frmNaoExiste"), nullptr);
}

TEST(DataBoxes, StepClickDisablesLaterButtonsClearsLaterLabelsAndReopensTheStep)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    const DataBoxDesign& cgc = *dataBoxDesign("frmCGC");
    for (int i = 0; i < 20; ++i)
        nav.ctl("frmCGC", "lblCxDados", i).caption = std::to_string(i);
    gEstado.gResultadoDesatualizado = 0;
    gEstado.gPedidoDesenho = -1;
    mainFrame().setButtonEnabled(4, true);

    sCliqueCaixaDados(cgc, 3);

    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmmodnorm"});
    for (int b = 0; b < 13; ++b)
        EXPECT_EQ(nav.ctl("frmCGC", "cmdCGCAltera", b).enabled, b < 3) << b;
    for (int i = 0; i < 20; ++i)  // labels 0 to 3 kept, 4 to 19 emptied
        EXPECT_EQ(nav.ctl("frmCGC", "lblCxDados", i).caption, i < 4 ? std::to_string(i) : "") << i;
    EXPECT_EQ(gEstado.gResultadoDesatualizado, -1);
    EXPECT_FALSE(mainFrame().buttonEnabled(4));
    EXPECT_EQ(gEstado.gPedidoDesenho, 0);
    EXPECT_EQ(gEstado.gCalculoAberto, -1);

    // Button 0 empties every label and shows the configuration again.
    nav.clear();
    sCliqueCaixaDados(cgc, 0);
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmCGCFuncao"});
    EXPECT_EQ(nav.ctl("frmCGC", "lblCxDados", 0).caption, "");
    EXPECT_FALSE(nav.ctl("frmCGC", "cmdCGCAltera", 0).enabled);
}
