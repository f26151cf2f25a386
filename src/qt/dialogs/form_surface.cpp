#include "dialogs/form_surface.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "forms/canvas.h"
#include "settings/settings.h"

namespace snakes::qt {

using forms::Control;
using forms::ControlKind;

namespace {

// Room a push button keeps around its caption, and a list beside its items
// for the arrow, in pixels.
constexpr double kButtonPadding = 6;
constexpr double kListArrowRoom = 22;
const QColor kDisabledText(128, 128, 128);

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Fusion, with every list drawn as a field in its back colour and a drop-down
// button, also the lists that take only their items: as the form designs them,
// not as a push button.
class DialogStyle final : public QProxyStyle {
public:
    DialogStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control != CC_ComboBox || !list || list->editable) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionComboBox field(*list);
        field.editable = true;
        painter->fillRect(option->rect.adjusted(1, 1, -1, -1), option->palette.base());
        QProxyStyle::drawComplexControl(control, &field, painter, widget);
    }
};

Qt::Alignment toQt(forms::Alignment a) {
    switch (a) {
        case forms::Alignment::Right: return Qt::AlignRight | Qt::AlignTop;
        case forms::Alignment::Center: return Qt::AlignHCenter | Qt::AlignTop;
        case forms::Alignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

bool sameFont(const QFont& a, const QFont& b) {
    return a.pointSizeF() == b.pointSizeF() && a.bold() == b.bold() && a.families() == b.families();
}

// The core's text rules measured in this surface's fonts and widgets, in
// pixels.
class WidgetTextMeasure final : public forms::TextMeasure {
public:
    explicit WidgetTextMeasure(QStyle* style) : style_(style) {}

    double textWidth(std::string_view text, const forms::Font& font) const override {
        return QFontMetricsF(toQFont(font)).horizontalAdvance(qs(text));
    }
    double lineHeight(const forms::Font& font) const override {
        return QFontMetricsF(toQFont(font)).height();
    }
    double lineSpacing(const forms::Font& font) const override {
        return QFontMetricsF(toQFont(font)).lineSpacing();
    }
    forms::Extent chrome(ControlKind kind, const forms::Font& font) const override {
        switch (kind) {
            case ControlKind::CommandButton: return {kButtonPadding, 2};
            case ControlKind::ComboBox: return {kListArrowRoom, 0};
            case ControlKind::OptionButton: {
                QRadioButton probe;
                return markRoom(probe, font);
            }
            case ControlKind::CheckBox: {
                QCheckBox probe;
                return markRoom(probe, font);
            }
            default: return {};
        }
    }

private:
    // What the style adds to a caption for the mark and its spacing.
    forms::Extent markRoom(QAbstractButton& probe, const forms::Font& font) const {
        const QFont f = toQFont(font);
        probe.setStyle(style_);
        probe.setFont(f);
        probe.setText(QStringLiteral("x"));
        const int text = QFontMetrics(f).size(Qt::TextShowMnemonic, QStringLiteral("x")).width();
        return {static_cast<double>(probe.sizeHint().width() - text), 0};
    }

    QStyle* style_;
};

// A shape or a line: painted whole by the core's painter, let through by the
// mouse.
class PaintedControl final : public QWidget {
public:
    PaintedControl(const Control& control, const EmbeddedPictures& pictures,
                   const forms::PixelMapping& mapping, QWidget* parent)
        : QWidget(parent), control_(control), pictures_(pictures), mapping_(mapping) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.translate(-pos());
        QtCanvas canvas(painter, pictures_, mapping_);
        forms::paintControl(control_, canvas, mapping_);
    }

private:
    const Control& control_;
    const EmbeddedPictures& pictures_;
    const forms::PixelMapping& mapping_;
};

}  // namespace

QColor toQColor(forms::Colour c) { return QColor(forms::redOf(c), forms::greenOf(c), forms::blueOf(c)); }

QFont toQFont(const forms::Font& f) {
    QFont font;
    QStringList families;
    for (const std::string& name : forms::fontFamilies(f)) families << qs(name);
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(forms::usablePoints(f.points));
    font.setBold(f.bold);
    return font;
}

FormSurface::FormSurface(forms::Form& form, const EmbeddedPictures& pictures, double dpiX,
                         double dpiY, QWidget* parent)
    : QWidget(parent),
      form_(form),
      pictures_(pictures),
      mapping_(1440.0 / dpiX, 1440.0 / dpiY),
      style_(new DialogStyle),
      measure_(std::make_unique<WidgetTextMeasure>(style_)) {
    // One style everywhere, so that the form's colours show whatever the
    // desktop's own style would make of them.
    style_->setParent(this);
    setFixedSize(clientSize());
    for (Control* c : form_.root().children()) {
        QWidget* w = build(*c);
        if (!w) continue;
        w->setObjectName(qs(c->displayName()));
        w->setStyle(style_);
        entries_.push_back({c, w, {}, forms::kNoPicture});
        widgets_[c] = w;
    }
    refresh();
}

FormSurface::~FormSurface() = default;

QWidget* FormSurface::widgetFor(const Control& control) const {
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

QWidget* FormSurface::build(Control& c) {
    if (forms::dialogPart(c.kind()) == forms::DialogPart::Unseen) return nullptr;
    const bool editable = c.editable();
    switch (c.kind()) {
        case ControlKind::Label: {
            auto* w = new QLabel(this);
            w->setTextFormat(Qt::PlainText);
            w->setWordWrap(true);
            return w;
        }
        case ControlKind::Image: {
            auto* w = new QLabel(this);
            w->setScaledContents(c.stretch());
            return w;
        }
        case ControlKind::ComboBox: {
            auto* w = new QComboBox(this);
            w->setEditable(editable);
            w->setInsertPolicy(QComboBox::NoInsert);
            // What is typed stays as typed: no completion, and a typed text
            // only selects the item spelt exactly the same.
            if (editable) w->setCompleter(nullptr);
            // The text typed is a stored text (the creator): the editor
            // takes no more of it than the store keeps, so a pasted book
            // costs nothing on each timer tick.
            if (editable) w->lineEdit()->setMaxLength(static_cast<int>(snakes::kStoredTextLimit));
            // The drop-down is a plain list, so that it shows the list's own
            // colours rather than a menu's.
            w->setItemDelegate(new QStyledItemDelegate(w));
            connect(w, &QComboBox::currentIndexChanged, this, [this, &c](int i) {
                if (refreshing_ || i < 0) return;
                c.setListIndex(i);
                refresh();
            });
            if (editable)
                connect(w, &QComboBox::editTextChanged, this, [this, &c](const QString& text) {
                    if (refreshing_) return;
                    c.setText(text.toStdString());
                    refresh();
                });
            return w;
        }
        case ControlKind::OptionButton: {
            auto* w = new QRadioButton(this);
            connect(w, &QRadioButton::clicked, this, [this, &c] {
                if (refreshing_) return;
                c.setValue(1);
                refresh();
            });
            return w;
        }
        case ControlKind::CheckBox: {
            auto* w = new QCheckBox(this);
            connect(w, &QCheckBox::clicked, this, [this, &c](bool checked) {
                if (refreshing_) return;
                c.setValue(checked ? 1 : 0);
                refresh();
            });
            return w;
        }
        case ControlKind::CommandButton: {
            auto* w = new QPushButton(this);
            connect(w, &QPushButton::clicked, this, [this, &c] { press(c); });
            return w;
        }
        case ControlKind::Shape:
        case ControlKind::Line:
        case ControlKind::Frame:
            return new PaintedControl(c, pictures_, mapping_, this);
        case ControlKind::Timer:
        case ControlKind::FolderList:
            return nullptr;
    }
    return nullptr;
}

void FormSurface::press(Control& button) {
    if (refreshing_) return;
    button.click();
    refresh();
}

void FormSurface::refresh() {
    for (Entry& e : entries_) refresh(e);
    update();
}

void FormSurface::refresh(const forms::DirtyRegion& changed) {
    if (changed.empty()) return;
    for (Entry& e : entries_) {
        const forms::Rect area = e.control->screenBounds();
        if (std::any_of(changed.begin(), changed.end(),
                        [&](const forms::Rect& r) { return r.intersects(area); }))
            refresh(e);
    }
}

void FormSurface::refreshColours() {
    for (const Entry& e : entries_)
        if (!dynamic_cast<PaintedControl*>(e.widget)) refreshColours(*e.control);
}

void FormSurface::refreshColours(const Control& control) {
    QWidget* w = widgetFor(control);
    if (!w) return;
    const QColor fore = toQColor(control.foreColour());
    const QColor back = toQColor(control.backColour());
    QPalette pal = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::WindowText, fore);
        pal.setColor(g, QPalette::ButtonText, fore);
        pal.setColor(g, QPalette::Text, fore);
    }
    pal.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledText);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, kDisabledText);
    pal.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Button, back);
    // A list shows its back colour in its field and its drop-down; check
    // boxes and option buttons keep their usual white mark field.
    if (control.kind() == ControlKind::ComboBox) pal.setColor(QPalette::Base, back);
    if (pal != w->palette()) w->setPalette(pal);
    if (control.kind() == ControlKind::ComboBox) {
        // The drop-down is a window of its own, which takes no colours from
        // its list unless told.
        QAbstractItemView* view = static_cast<QComboBox*>(w)->view();
        if (view->palette() != pal) view->setPalette(pal);
    }
    // A label paints its back with its text, unless it is transparent;
    // option buttons and check boxes too; lists and buttons paint their own.
    const bool fill = (control.kind() == ControlKind::Label && !control.transparent()) ||
                      control.kind() == ControlKind::OptionButton ||
                      control.kind() == ControlKind::CheckBox;
    if (w->autoFillBackground() != fill) w->setAutoFillBackground(fill);
}

void FormSurface::fitFont(Entry& e, const QRect& box) {
    const Control& c = *e.control;
    const auto [fit, refitted] = fits_.fit(
        c, {static_cast<double>(box.width()), static_cast<double>(box.height())}, *measure_);
    if (!refitted) return;
    const QFont font = toQFont(fit.font);
    if (!sameFont(font, e.widget->font())) e.widget->setFont(font);
    if (c.kind() == ControlKind::CommandButton) {
        QStringList lines;
        for (const std::string& line : fit.lines) lines << qs(line);
        e.shownText = lines.join(QLatin1Char('\n'));
    }
}

void FormSurface::refresh(Entry& e) {
    const bool was = refreshing_;
    refreshing_ = true;
    Control& c = *e.control;
    QWidget* w = e.widget;
    if (dynamic_cast<PaintedControl*>(w)) {
        const QRect area = toQRect(mapping_.rect(c.screenBounds()));
        if (w->geometry() != area) w->setGeometry(area);
        if (w->isHidden() == c.visible()) w->setVisible(c.visible());
        w->update();
        refreshing_ = was;
        return;
    }
    const QRect box = toQRect(mapping_.rect(c.bounds()));
    if (w->geometry() != box) w->setGeometry(box);
    fitFont(e, box);
    refreshColours(c);

    switch (c.kind()) {
        case ControlKind::Label: {
            auto* label = static_cast<QLabel*>(w);
            if (label->text() != qs(c.caption())) label->setText(qs(c.caption()));
            label->setAlignment(toQt(c.alignment()));
            break;
        }
        case ControlKind::Image:
            if (e.shownPicture != c.picture()) {
                e.shownPicture = c.picture();
                static_cast<QLabel*>(w)->setPixmap(QPixmap::fromImage(pictures_.image(c.picture())));
            }
            static_cast<QLabel*>(w)->setScaledContents(c.stretch());
            break;
        case ControlKind::ComboBox: {
            auto* list = static_cast<QComboBox*>(w);
            QStringList items;
            for (const std::string& item : c.items()) items << qs(item);
            QStringList shown;
            for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
            if (items != shown) {
                list->clear();
                list->addItems(items);
            }
            if (list->isEditable()) {
                if (c.listIndex() >= 0 && list->currentIndex() != c.listIndex())
                    list->setCurrentIndex(c.listIndex());
                if (list->currentText() != qs(c.text())) list->setEditText(qs(c.text()));
            } else if (list->currentIndex() != c.listIndex()) {
                list->setCurrentIndex(c.listIndex());
            }
            break;
        }
        case ControlKind::OptionButton: {
            auto* option = static_cast<QRadioButton*>(w);
            if (option->text() != qs(c.caption())) option->setText(qs(c.caption()));
            const bool on = c.value() != 0;
            if (option->isChecked() != on) {
                // The model decides which button is selected, also none.
                option->setAutoExclusive(false);
                option->setChecked(on);
                option->setAutoExclusive(true);
            }
            // The keyboard comes into a group of options on its selected
            // button (on every one while none is selected), so that Space
            // there changes nothing.
            const auto& group = c.parent() ? c.parent()->children() : form_.root().children();
            const bool anyOn = std::any_of(group.begin(), group.end(), [](const Control* o) {
                return o->kind() == ControlKind::OptionButton && o->value() != 0;
            });
            const Qt::FocusPolicy policy = on || !anyOn ? Qt::StrongFocus : Qt::ClickFocus;
            if (option->focusPolicy() != policy) option->setFocusPolicy(policy);
            break;
        }
        case ControlKind::CheckBox: {
            auto* check = static_cast<QCheckBox*>(w);
            if (check->text() != qs(c.caption())) check->setText(qs(c.caption()));
            check->setTristate(c.value() == 2);
            check->setCheckState(c.value() == 1   ? Qt::Checked
                                 : c.value() == 2 ? Qt::PartiallyChecked
                                                  : Qt::Unchecked);
            break;
        }
        case ControlKind::CommandButton: {
            auto* button = static_cast<QPushButton*>(w);
            if (button->text() != e.shownText) button->setText(e.shownText);
            break;
        }
        default:
            break;
    }
    if (w->isEnabled() != c.enabled()) w->setEnabled(c.enabled());
    if (w->isHidden() == c.visible()) w->setVisible(c.visible());
    refreshing_ = was;
}

void FormSurface::paintEvent(QPaintEvent*) {
    // The form's own back; every control paints itself above it.
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(form_.root().backColour()));
}

FormSurface* fillDialog(QDialog& dialog, forms::Form& form, const EmbeddedPictures& pictures,
                        const forms::Control& defaultButton) {
    dialog.setWindowTitle(QString::fromStdString(form.root().caption()));
    auto* surface =
        new FormSurface(form, pictures, dialog.logicalDpiX(), dialog.logicalDpiY(), &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface);
    dialog.setFixedSize(surface->clientSize());
    if (auto* button = qobject_cast<QPushButton*>(surface->widgetFor(defaultButton)))
        button->setDefault(true);
    return surface;
}

}  // namespace snakes::qt
