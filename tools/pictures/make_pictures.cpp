// Draws the pictures that QZD stores with its window and the sample campaign's
// picture, and writes them as JPEG files. Run by hand when a picture changes:
//   g++ -std=c++20 -fPIC make_pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_pictures
//   QT_QPA_PLATFORM=offscreen /tmp/make_pictures <source folder>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

// Builds a closed blob outline around an ellipse centred at (cx, cy) with radii rx and ry. Two
// sine ripples, phased by `seed`, vary the radius, so the same arguments always give the same
// shape. The loop runs to i == n, so the 49th point lands on the first and closes the outline.
static QPainterPath Island(double cx, double cy, double rx, double ry, int seed) {
  QPainterPath path;
  const int n = 48;
  for (int i = 0; i <= n; ++i) {
    const double a = 2 * M_PI * i / n;
    // The two ripples add at most 0.12 + 0.07, so the radius stays between 0.81 and 1.19 times the
    // ellipse's.
    const double wobble = 1.0 + 0.12 * std::sin(a * 5 + seed) + 0.07 * std::sin(a * 11 + seed * 2);
    const QPointF p(cx + rx * wobble * std::cos(a), cy + ry * wobble * std::sin(a));
    if (i == 0)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  return path;
}

static void Background(const QString& file) {
  QImage img(600, 400, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 400);
  sky.setColorAt(0, QColor(4, 6, 20));
  // The jump between stops 0.55 and 0.56 makes a sharp horizon near y = 220. The islands drawn at
  // y 225 and 228 sit on it.
  sky.setColorAt(0.55, QColor(16, 24, 52));
  sky.setColorAt(0.56, QColor(6, 14, 30));
  sky.setColorAt(1, QColor(2, 4, 10));
  p.fillRect(img.rect(), sky);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 90; ++i) {
    // Star places come from fixed multipliers rather than random numbers, so every run writes the
    // same picture. For example, i = 5 gives x = 685 % 600 = 85 and y = 355 % 200 = 155, always in
    // the upper half.
    const int x = (i * 137) % 600, y = (i * 71) % 200;
    p.setBrush(QColor(200, 200, 220, 60 + (i * 37) % 120));
    p.drawEllipse(QPointF(x, y), 0.9, 0.9);
  }
  QRadialGradient moon(QPointF(520, 70), 26);
  moon.setColorAt(0, QColor(230, 225, 200));
  moon.setColorAt(1, QColor(140, 135, 110));
  p.setBrush(moon);
  p.drawEllipse(QPointF(520, 70), 22, 22);
  p.setBrush(QColor(10, 16, 12));
  p.drawPath(Island(120, 225, 150, 14, 1));
  p.drawPath(Island(470, 228, 90, 9, 4));
  p.setBrush(QColor(40, 50, 70, 120));
  // Fourteen faint 1.2-pixel streaks lie below the horizon at y = 250 to 380. Their widths run
  // from 60 to 149.
  for (int i = 0; i < 14; ++i) p.drawRect(QRectF((i * 53) % 600, 250 + i * 10, 60 + (i * 29) % 90, 1.2));
  // Painting is ended before the image is saved.
  p.end();
  img.save(file, "JPG", 80);
}

// The window's default picture (no `title`), or a sample campaign's: its title, its caption.
static void CampaignPicture(const QString& file, const char* title = nullptr, const char* caption = nullptr) {
  // A title picks the sample look, with blue sea and islands. Without a title the window's default
  // look is drawn: a dark grid with fixed texts.
  const bool sample = title != nullptr;
  QImage img(256, 128, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sea(0, 0, 256, 128);
  sea.setColorAt(0, sample ? QColor(20, 70, 120) : QColor(30, 30, 40));
  sea.setColorAt(1, sample ? QColor(8, 30, 70) : QColor(10, 10, 16));
  p.fillRect(img.rect(), sea);
  p.setPen(Qt::NoPen);
  if (sample) {
    p.setBrush(QColor(60, 110, 50));
    p.drawPath(Island(128, 78, 90, 22, 2));
    p.setBrush(QColor(70, 120, 55));
    p.drawPath(Island(150, 28, 26, 8, 3));
    p.setBrush(QColor(230, 60, 40));
    p.drawEllipse(QPointF(140, 66), 3, 3);
  } else {
    p.setPen(QPen(QColor(90, 90, 110), 1));
    // A line every 32 pixels gives 8 vertical and 4 horizontal grid lines.
    for (int x = 0; x < 256; x += 32) p.drawLine(x, 0, x, 128);
    for (int y = 0; y < 128; y += 32) p.drawLine(0, y, 256, y);
  }
  p.setPen(QColor(240, 240, 230));
  QFont font("DejaVu Sans", 13, QFont::Bold);
  p.setFont(font);
  p.drawText(QRect(0, 2, 256, 24), Qt::AlignHCenter, sample ? title : "Sarvane");
  font.setPointSize(8);
  font.setBold(false);
  p.setFont(font);
  p.drawText(QRect(0, 104, 256, 20), Qt::AlignHCenter,
             sample ? caption : "Files > Campaign to choose a campaign");
  p.end();
  img.save(file, "JPG", 85);
}

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // The application object is built first. A missing folder argument then prints the usage line
  // and exits with 2.
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_pictures <source folder>\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  // Each output path is joined under the given source folder.
  Background(root + "/generator/window/pictures/background.jpg");
  CampaignPicture(root + "/generator/window/pictures/campaign.jpg");
  CampaignPicture(root + "/sample/qzd_campaign/Guadalcanal/cimage.jpg", "Guadalcanal", "Solomon Islands, autumn 1942");
  CampaignPicture(root + "/sample/qzd_campaign/Cactus/cimage.jpg", "Cactus", "Henderson Field, autumn 1942");
  return 0;
}
