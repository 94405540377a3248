/*
 * Places value labels at a given top, singly or two to a row; the single and the left one share a
 * left edge.
 */
#include "core/workflow/BoxEdits.h"

#include "core/workflow/DataBoxes.h"

namespace zarv::workflow {

void BoxEdits::labelSingle(int i, int top) { labelPlace(i, kLeftValor, top, kLarguraValor); }
void BoxEdits::labelLeftOfTwo(int i, int top) { labelPlace(i, kLeftValor, top, kLarguraEsquerdo); }
void BoxEdits::labelRightOfTwo(int i, int top) { labelPlace(i, kLeftDireito, top, kLarguraDireito); }

} // namespace zarv::workflow
