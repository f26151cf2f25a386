#include "dialogs/form_surface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>

namespace snakes::qt {

using forms::Control;
using forms::ControlKind;

namespace {

// Fonts are shrunk in these steps, down to the smallest size, until the text
// fits its control: a fallback face is often wider than the one designed for.
constexpr double kFontStep = 0.25;
constexpr double kSmallestFont = 6.0;
// Room a push button keeps around its caption, and a list beside its items
// for the arrow, in pixels.
constexpr int kButtonPadding = 6;
constexpr int kListArrowRoom = 22;
const QColor kDisabledText(128, 128, 128);

QString qs(const std::string& s) { return QString::fromStdString(s); }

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

// Breaks text at blanks into lines no wider than width, as a button wraps
// its caption; a word wider than width keeps a line of its own.
QString wrapped(const QFontMetrics& m, const QString& text, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || m.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            lines << line;
            line = word;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}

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

// Whether text set in font fits the box, wrapped at word breaks when wrap is on.
bool textFits(const QFont& font, const QString& text, const QSize& box, bool wrap) {
    const QFontMetrics m(font);
    if (!wrap) return m.horizontalAdvance(text) <= box.width() && m.height() <= box.height();
    const QRect needed =
        m.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

}  // namespace

QColor toQColor(forms::Colour c) { return QColor(forms::redOf(c), forms::greenOf(c), forms::blueOf(c)); }

QFont toQFont(const forms::Font& f) {
    QFont font;
    QStringList families{qs(f.name)};
    if (f.name == "MS Sans Serif")
        families << "Microsoft Sans Serif" << "Liberation Sans" << "Arimo" << "Arial"
                 << "DejaVu Sans Condensed" << "DejaVu Sans";
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    // A size that is no positive number takes the forms' default size.
    font.setPointSizeF(f.points > 0 && f.points < 1000 ? f.points : forms::Font{}.points);
    font.setBold(f.bold);
    return font;
}

FormSurface::FormSurface(forms::Form& form, const PictureSet& pictures, double dpiX,
                         double dpiY, QWidget* parent)
    : QWidget(parent),
      form_(form),
      pictures_(pictures),
      mapping_(1440.0 / dpiX, 1440.0 / dpiY),
      style_(new DialogStyle) {
    // One style everywhere, so that the form's colours show whatever the
    // desktop's own style would make of them.
    style_->setParent(this);
    setFixedSize(clientSize());
    for (Control* c : form_.root().children()) {
        QWidget* w = build(*c);
        if (!w) continue;
        w->setObjectName(qs(c->displayName()));
        w->setStyle(style_);
        entries_.push_back({c, w, {}, {}, {}, {}, forms::kNoPicture});
        widgets_[c] = w;
    }
    refresh();
}

FormSurface::~FormSurface() = default;

QWidget* FormSurface::widgetFor(const Control& control) const {
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

void FormSurface::setButtonAction(const Control& button, std::function<void()> action) {
    actions_[&button] = std::move(action);
}

QWidget* FormSurface::build(Control& c) {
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
        case ControlKind::Timer:
        case ControlKind::FolderList:
            return nullptr;
    }
    return nullptr;
}

void FormSurface::press(Control& button) {
    if (refreshing_) return;
    auto it = actions_.find(&button);
    if (it != actions_.end() && it->second)
        it->second();
    else
        button.click();
    refresh();
}

void FormSurface::refresh() {
    for (Entry& e : entries_) refresh(e);
    update();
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
    // Labels leave their back to the backdrop, which paints it in stacking
    // order with the shapes and lines; lists and buttons paint their own.
    const bool fill = control.kind() == ControlKind::OptionButton ||
                      control.kind() == ControlKind::CheckBox;
    w->setAutoFillBackground(fill);
}

void FormSurface::fitFont(Entry& e, const QRect& box) {
    const Control& c = *e.control;
    QWidget* w = e.widget;
    const bool isList = c.kind() == ControlKind::ComboBox;
    const std::string text = isList ? std::string() : c.caption();
    if (e.fittedFont == c.font() && e.fittedText == text && e.fittedSize == box.size()) return;
    e.fittedFont = c.font();
    e.fittedText = text;
    e.fittedSize = box.size();

    auto fits = [&](const QFont& font) {
        switch (c.kind()) {
            case ControlKind::Label:
                return textFits(font, qs(text), box.size(), true);
            case ControlKind::CommandButton:
                return textFits(font, qs(text), box.size() - QSize(kButtonPadding, 2), true);
            case ControlKind::OptionButton:
            case ControlKind::CheckBox: {
                const QFont old = w->font();
                w->setFont(font);
                const bool ok = w->sizeHint().width() <= box.width();
                w->setFont(old);
                return ok;
            }
            case ControlKind::ComboBox: {
                const QFontMetrics m(font);
                int widest = 0;
                for (const std::string& item : c.items())
                    widest = std::max(widest, m.horizontalAdvance(qs(item)));
                return widest + kListArrowRoom <= box.width();
            }
            default:
                return true;
        }
    };
    QFont font = toQFont(c.font());
    while (font.pointSizeF() - kFontStep >= kSmallestFont && !fits(font))
        font.setPointSizeF(font.pointSizeF() - kFontStep);
    if (!sameFont(font, w->font())) w->setFont(font);
    e.shownText = c.kind() == ControlKind::CommandButton
                      ? wrapped(QFontMetrics(font), qs(text), box.width() - kButtonPadding)
                      : qs(text);
}

void FormSurface::refresh(Entry& e) {
    const bool was = refreshing_;
    refreshing_ = true;
    Control& c = *e.control;
    QWidget* w = e.widget;
    const QRect box = mapping_.rect(c.bounds());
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
    QPainter painter(this);
    QtCanvas canvas(painter, pictures_, mapping_);
    const Control& root = form_.root();
    canvas.fillRect({0, 0, root.width(), root.height()}, root.backColour());
    for (const Control* c : root.children()) {
        if (!c->visible()) continue;
        switch (c->kind()) {
            case ControlKind::Label:
                if (!c->transparent()) canvas.fillRect(c->bounds(), c->backColour());
                break;
            case ControlKind::Shape: {
                forms::ShapeStyle style;
                style.kind = c->shape();
                style.fill = c->fillStyle();
                style.fillColour = c->fillColour();
                style.border = c->borderVisible();
                style.borderColour = c->borderColour();
                style.borderWidth = c->borderWidth();
                canvas.drawShape(c->bounds(), style);
                break;
            }
            case ControlKind::Line:
                canvas.drawLine(c->x1(), c->y1(), c->x2(), c->y2(), c->borderColour(),
                                c->borderWidth());
                break;
            default:
                break;
        }
    }
}

}  // namespace snakes::qt
