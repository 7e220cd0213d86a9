/*
 * Supplies the program icon through an icon engine that puts off loading the PNG until paint or
 * pixmap is first called. Size queries are answered from the fixed 64 by 64 size, so they load
 * nothing.
 */
#include "AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace nrf::ui {

namespace {

const QString kIconPath = QStringLiteral(":/nrf2401-config/nrf2401-config.png");
constexpr QSize kIconSize(64, 64);

// QIcon(path) decodes the image and loads Qt's image plugins at once.
class TLazyIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The loaded icon is kept in the engine, so later requests reuse it.
        if (loaded_.isNull()) loaded_ = QIcon(kIconPath);
        return loaded_.pixmap(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {kIconSize}; }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // Keeps the image square and never enlarges it: 32 by 100 gives 32 by 32, 200 by 200 gives
        // 64 by 64.
        return kIconSize.scaled(size, Qt::KeepAspectRatio).boundedTo(kIconSize);
    }
    QIconEngine* clone() const override { return new TLazyIconEngine(*this); }
    QString key() const override { return QStringLiteral("nrf-lazy"); }

private:
    QIcon loaded_;
};

}  // namespace

QIcon AppIcon() {
    return QIcon(new TLazyIconEngine);
}

}  // namespace nrf::ui
