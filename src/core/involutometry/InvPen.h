#pragma once
// The pen the involutometry drawings share: one polyline at a time on the
// destination the text names. "Tela" draws in the curve's colour in the
// surface's own scale; "DXF" writes LINE entities on the curve's layer of a
// DxfSurface; any other text draws on paper, in page millimetres
// (X = x0 + k x, Y = y0 - k y), skipping points the curve's clipping refuses.
#include <cmath>
#include <functional>
#include <string>

#include "core/drawing/DxfSurface.h"
#include "core/involutometry/InvolutometryProfile.h"
#include "core/platform/DrawingSurface.h"

namespace zarv::inv {

enum class Destino { Tela, Dxf, Papel };

inline Destino fDestino(const std::string& d)
{
    if (d == "Tela")
        return Destino::Tela;
    if (d == "DXF")
        return Destino::Dxf;
    return Destino::Papel;
}

// Which page points a printed curve keeps (X, Y in page mm).
using Recorte = std::function<bool(double, double)>;
inline bool fDentroDoQuadro(double X, double Y) { return X >= 22 && X <= 178 && Y >= 47 && Y <= 257; }

class Caneta {
public:
    Caneta(const std::string& destino, DrawingSurface& s, double escala, double x0, double y0)
        : destino_(fDestino(destino)), s_(s), k_(escala), x0_(x0), y0_(y0)
    {
        dxf_ = destino_ == Destino::Dxf ? dynamic_cast<DxfSurface*>(&s) : nullptr;
        if (destino_ == Destino::Dxf && !dxf_)
            throw ErroInvolutometria("o destino DXF sem o arquivo DXF");
    }

    Destino destino() const { return destino_; }

    // The next curve: its screen colour, its DXF layer, its clipping on paper
    // and whether its first point starts with a LINE of zero length in DXF.
    void curva(uint32_t cor, const std::string& camada, Recorte recorte = {}, bool linhaZero = true)
    {
        cor_ = cor;
        camada_ = camada;
        recorte_ = std::move(recorte);
        linhaZero_ = linhaZero;
    }

    // The first point of a polyline.
    void move(double x, double y)
    {
        confere(x, y);
        if (destino_ == Destino::Papel) {
            X_ = pagX(x), Y_ = pagY(y);
            return;
        }
        x_ = x, y_ = y;
        if (destino_ == Destino::Dxf && linhaZero_) {
            dxf_->setCamada(camada_);
            dxf_->line(x, y, x, y);
        }
    }

    // The next point, joined to the pen.
    void traca(double x, double y)
    {
        confere(x, y);
        switch (destino_) {
        case Destino::Tela:
            s_.setColor(cor_);
            s_.line(x_, y_, x, y);
            x_ = x, y_ = y;
            break;
        case Destino::Dxf:
            dxf_->setCamada(camada_);
            dxf_->line(x_, y_, x, y);
            x_ = x, y_ = y;
            break;
        case Destino::Papel: {
            const double X = pagX(x), Y = pagY(y);
            if (recorte_ && !recorte_(X, Y))
                return;
            s_.line(X_, Y_, X, Y);
            X_ = X, Y_ = Y;
            break;
        }
        }
    }

    // Lines straight in page millimetres (printer extras).
    void linhaPagina(double X1, double Y1, double X2, double Y2) { s_.line(X1, Y1, X2, Y2); }
    double pagX(double x) const { return x0_ + k_ * x; }
    double pagY(double y) const { return y0_ - k_ * y; }

    // The next free line of the DXF buffer (the caller's index).
    int linhaDxf(int semDxf) const { return dxf_ ? dxf_->proximaLinha() : semDxf; }

private:
    static void confere(double x, double y)
    {
        if (!std::isfinite(x) || !std::isfinite(y))
            throw ErroInvolutometria("um ponto do desenho (os dados do perfil de referência)");
    }

    Destino destino_;
    DrawingSurface& s_;
    DxfSurface* dxf_ = nullptr;
    double k_, x0_, y0_;
    uint32_t cor_ = 0;
    std::string camada_;
    Recorte recorte_;
    bool linhaZero_ = true;
    double x_ = 0, y_ = 0, X_ = 0, Y_ = 0;
};

} // namespace zarv::inv
