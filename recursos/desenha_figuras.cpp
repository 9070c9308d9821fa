// Draws the program's pictures: the icon as PNG (from tirvano.svg) and the three small logos
// of the about box. Not part of the build; run it by hand after changing a drawing:
//   g++ -std=c++20 -fPIC recursos/desenha_figuras.cpp -o /tmp/desenha \
//       $(pkg-config --cflags --libs Qt6Gui Qt6Svg) && QT_QPA_PLATFORM=offscreen /tmp/desenha recursos

#include <cmath>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {

QImage Fundo(int largura, int altura) {
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    return imagem;
}

// A stack of bars cut into pieces, the program's own emblem.
void Logo1(const QString& pasta) {
    QImage imagem = Fundo(96, 64);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor("#1f4e8c"));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 4, 88, 56), 10, 10);
    const QColor cores[] = {QColor("#f2b134"), QColor("#4fb286"), QColor("#e4572e")};
    for (int linha = 0; linha < 3; ++linha) {
        int x = 12;
        for (int peca = 0; peca < 3; ++peca) {
            const int largura = 14 + ((linha + peca) % 3) * 8;
            p.setBrush(cores[(linha + peca) % 3]);
            p.drawRect(x, 12 + linha * 15, largura - 2, 10);
            x += largura;
        }
    }
    p.end();
    imagem.save(pasta + "/logo1.jpg", "JPG", 92);
}

// A saw blade over a ruler.
void Logo2(const QString& pasta) {
    QImage imagem = Fundo(96, 64);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor("#2d6a4f"), 2));
    p.setBrush(QColor("#d8f3dc"));
    p.drawRect(QRectF(8, 40, 80, 14));
    for (int x = 12; x < 88; x += 6) p.drawLine(QPointF(x, 40), QPointF(x, x % 12 == 0 ? 48 : 45));
    QPainterPath serra;
    const QPointF centro(48, 24);
    for (int i = 0; i < 24; ++i) {
        const double a = i * 3.14159265358979 / 12;
        const double r = (i % 2 == 0) ? 18 : 14;
        const QPointF ponto(centro.x() + r * std::cos(a), centro.y() + r * std::sin(a));
        if (i == 0) serra.moveTo(ponto); else serra.lineTo(ponto);
    }
    serra.closeSubpath();
    p.setBrush(QColor("#40916c"));
    p.drawPath(serra);
    p.setBrush(Qt::white);
    p.drawEllipse(centro, 5, 5);
    p.end();
    imagem.save(pasta + "/logo2.jpg", "JPG", 92);
}

// Squares packed into a strip: a sketch of a packing.
void Logo3(const QString& pasta) {
    QImage imagem = Fundo(96, 64);
    QPainter p(&imagem);
    p.setPen(QPen(QColor("#5a189a"), 1));
    const QRect blocos[] = {{8, 8, 28, 28}, {36, 8, 18, 18}, {54, 8, 34, 12}, {36, 26, 18, 10},
                            {54, 20, 16, 16}, {70, 20, 18, 16}, {8, 36, 48, 20}, {56, 36, 32, 20}};
    const QColor cores[] = {QColor("#c77dff"), QColor("#9d4edd"), QColor("#e0aaff")};
    int i = 0;
    for (const QRect& r : blocos) {
        p.setBrush(cores[i++ % 3]);
        p.drawRect(r);
    }
    p.end();
    imagem.save(pasta + "/logo3.bmp", "BMP");
}

void Icone(const QString& pasta) {
    QSvgRenderer desenho(pasta + "/tirvano.svg");
    QImage imagem(256, 256, QImage::Format_ARGB32);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    desenho.render(&p);
    p.end();
    imagem.save(pasta + "/tirvano.png", "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication aplicacao(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    Icone(pasta);
    Logo1(pasta);
    Logo2(pasta);
    Logo3(pasta);
    return 0;
}
