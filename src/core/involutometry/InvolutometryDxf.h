#pragma once
// The DXF export of the involutometry result window: the figure shown (the
// involutometry or the tooth section) assembled in the line buffer from an
// empty buffer, framed by the entities section, ready for fGravaDxf. The
// window asks for the file, the replacement and reports "Erro abrindo
// arquivo".
#include <string>

namespace zarv {

// The buffer's last line (the "EOF" line), or 0 when the drawing failed or
// did not fit (erro then says why; nothing must be written).
struct MontagemDxfInv {
    int ultima = 0;
    std::string erro;
};
MontagemDxfInv fMontaDxfInvolutometria();
MontagemDxfInv fMontaDxfDenteInv();

// The export of the figure gDesenhoDente names, with the layers of the
// button (varias: index 0), written atomically to caminho. False with the
// reason in erro when the figure or the file fails.
bool fExportaDxfInv(bool varias, const std::string& caminho, std::string& erro);

} // namespace zarv
