#include "scene/game_window.h"

#include <string>

#include "game/board.h"
#include "game/roster.h"
#include "scene/board_art.h"
#include "scene/pictures.h"

namespace snakes {

using forms::Alignment;
using forms::Control;
using forms::ControlKind;
using forms::FillStyle;
using forms::Font;
using forms::rgb;
using forms::ShapeKind;

namespace {

constexpr forms::Colour kBlack = forms::kBlack;

Font sans(double points, bool bold = false) { return Font{"MS Sans Serif", points, bold}; }

Control& frame(forms::Form& f, const char* name, Control* parent, int left, int top, int w,
               int h, bool visible) {
    Control& c = f.add(ControlKind::Frame, name, -1, parent);
    c.move(left, top);
    c.setSize(w, h);
    c.setBackColour(kBlack);
    c.setVisible(visible);
    return c;
}

Control& label(forms::Form& f, const std::string& name, int index, Control* parent, int left,
               int top, int w, int h, std::string_view caption) {
    Control& c = f.add(ControlKind::Label, name, index, parent);
    c.move(left, top);
    c.setSize(w, h);
    c.setCaption(caption);
    return c;
}

Control& timer(forms::Form& f, const char* name, Control* parent, int interval, bool on) {
    Control& c = f.add(ControlKind::Timer, name, -1, parent);
    c.setInterval(interval);
    c.setEnabled(on);
    return c;
}

void buildBoard(GameWindow& w) {
    forms::Form& f = w.form;
    for (int i = 0; i < board::kSquares; ++i) {
        const int square = i + 1;
        Control& s = f.add(ControlKind::Shape, "Shape1", i, w.fr1);
        auto p = board::squarePlace(square);
        s.move(p.left, p.top);
        s.setSize(board::kSquareSize, board::kSquareSize);
        s.setShape(ShapeKind::Rectangle);
        s.setFillStyle(FillStyle::Solid);
        s.setFillColour(board::column(square) % 2 == 0 ? rgb(255, 255, 192) : rgb(128, 255, 128));
        w.squares[static_cast<std::size_t>(i)] = &s;
    }

    Control& border = f.add(ControlKind::Shape, "Shape3", -1, w.fr1);
    border.move(240, 120);
    border.setSize(8655, 8655);
    border.setBorderColour(rgb(255, 255, 0));
    border.setBorderWidth(6);
    w.boardBorder = &border;

    addBoardArt(f, *w.fr1);

    for (int square = 1; square <= board::kSquares; ++square) {
        auto p = board::squarePlace(square);
        const bool home = square == board::kHome;
        // Square 4's label doubles as an element of the result panel's rank
        // label array.
        Control& n = square == 4
                         ? label(f, "Label4", 1, w.fr1, p.left + 240, p.top + 240, 375, 375, "4")
                         : label(f, "Number", square, w.fr1, p.left + (home ? 120 : 240),
                                 p.top + 240, home ? 615 : 375, 375, std::to_string(square));
        n.setTransparent(true);
        n.setFont(sans(13.5));
        w.numberLabels[static_cast<std::size_t>(square - 1)] = &n;
    }
}

void buildPlayers(GameWindow& w) {
    forms::Form& f = w.form;
    for (int k = 0; k < kCharacters; ++k) {
        const Character& ch = kRoster[static_cast<std::size_t>(k)];
        Control& t = f.add(ControlKind::Shape, "gitti", k, w.fr1);
        t.move(board::kDesignTokenPlace.left, board::kDesignTokenPlace.top);
        t.setSize(board::kTokenSize, board::kTokenSize);
        t.setShape(ShapeKind::Circle);
        t.setBorderWidth(8);
        t.setBorderColour(ch.tokenBorder);
        t.setFillStyle(ch.tokenFill);
        t.setFillColour(kBlack);
        t.setVisible(false);
        w.tokens[static_cast<std::size_t>(k)] = &t;
    }

    Control& dice = f.add(ControlKind::Shape, "Shape4", -1, w.fr1);
    dice.move(10100, 6480);
    dice.setSize(975, 855);
    dice.setShape(ShapeKind::Circle);
    dice.setBorderColour(forms::kWhite);
    dice.setFillStyle(FillStyle::Solid);
    dice.setFillColour(kBlack);
    w.diceBox = &dice;

    Control& lb1 = label(f, "lb1", -1, w.fr1, 10080, 6550, 975, 615, "");
    lb1.setTransparent(true);
    lb1.setAlignment(Alignment::Center);
    lb1.setFont(sans(29.25));
    w.diceLabel = &lb1;

    static constexpr int kLabelLeft[4] = {9300, 10580, 9300, 10580};
    static constexpr int kLabelTop[4] = {7680, 7680, 8280, 8280};
    for (int k = 0; k < kCharacters; ++k) {
        const Character& ch = kRoster[static_cast<std::size_t>(k)];
        Control& m = f.add(ControlKind::Shape, std::string(ch.turnMarker), -1, w.fr1);
        m.move(kLabelLeft[k] - 60, kLabelTop[k] - 240);
        m.setSize(1095, 735);
        m.setShape(ShapeKind::Oval);
        m.setBorderWidth(10);
        m.setBorderColour(ch.labelBack);
        m.setVisible(k == 0);
        w.turnMarkers[static_cast<std::size_t>(k)] = &m;
    }
    for (int k = 0; k < kCharacters; ++k) {
        const Character& ch = kRoster[static_cast<std::size_t>(k)];
        Control& l = label(f, std::string(ch.rollLabel), -1, w.fr1, kLabelLeft[k], kLabelTop[k],
                           975, 255, ch.name);
        l.setAlignment(Alignment::Center);
        l.setFont(sans(8.25, true));
        l.setBackColour(ch.labelBack);
        w.rollLabels[static_cast<std::size_t>(k)] = &l;
    }
}

void buildTitles(GameWindow& w) {
    forms::Form& f = w.form;
    auto line = [&](const char* name, int x1, int y1, int x2, int y2) -> Control& {
        Control& l = f.add(ControlKind::Line, name, -1, w.fr1);
        l.setLine(x1, y1, x2, y2);
        l.setBorderWidth(12);
        l.setBorderColour(rgb(255, 255, 0));
        return l;
    };
    auto text = [&](const char* name, int left, int top, int width, int height,
                    std::string_view caption) -> Control& {
        Control& l = label(f, name, -1, w.fr1, left, top, width, height, caption);
        l.setTransparent(true);
        l.setFont(sans(8.25, true));
        return l;
    };
    w.titleLine = &line("Line74", 720, 120, 2640, 120);
    w.titleShadow = &text("Label103", 860, 15, 1935, 255, "Snakes and ladders");
    w.title = &text("Label102", 840, 0, 1695, 375, "Snakes and ladders");
    w.creatorLine = &line("Line75", 6480, 8760, 8400, 8760);
    w.creatorShadow = &text("Label105", 6585, 8655, 2055, 255, "Created By Korin Vey");
    w.creatorLabel = &text("Label104", 6600, 8670, 2055, 255, "Created By Korin Vey");
}

void buildPortraitPanel(GameWindow& w) {
    forms::Form& f = w.form;
    w.start = &frame(f, "start", w.fr1, 9380, 0, 2775, 6375, false);
    static constexpr int kRowTop[4] = {120, 1680, 3240, 4800};
    static constexpr const char* kArrays[4] = {"Image1", "Image2", "Image3", "Image4"};
    for (int k = 0; k < kCharacters; ++k) {
        for (int e = 0; e <= 4; ++e) {
            Control& img = f.add(ControlKind::Image, kArrays[k], e, w.start);
            img.move(240, kRowTop[k]);
            img.setSize(1815, 1455);
            img.setStretch(true);
            img.setVisible(false);
            img.setPicture(pictures::portrait(k, e < 4 ? e : (k == 0 ? 2 : 1)));
            w.portraits[static_cast<std::size_t>(k)][static_cast<std::size_t>(e)] = &img;
        }
    }
    for (int k = 0; k < kCharacters; ++k) {
        Control& s = f.add(ControlKind::Shape, "Shape14", k, w.start);
        s.move(210, kRowTop[k] - 30);
        s.setSize(1875, 1515);
        s.setBorderWidth(5);
        s.setBorderColour(kRoster[static_cast<std::size_t>(k)].portraitFrame);
        w.portraitFrames[static_cast<std::size_t>(k)] = &s;
    }
}

void buildNewGamePanels(GameWindow& w) {
    forms::Form& f = w.form;
    w.frmMain = &frame(f, "frmMain", w.fr1, 9240, 1440, 2415, 3975, true);
    Control& ng = label(f, "Newgame", -1, w.frmMain, 0, 0, 2175, 615, "  New Game");
    ng.setForeColour(rgb(255, 192, 128));
    ng.setBackColour(kBlack);
    ng.setFont(sans(16.5));
    w.newGameLabel = &ng;

    w.frmNewGame = &frame(f, "frmNewGame", w.fr1, 9000, 720, 3135, 4815, false);
    Control& heading =
        label(f, "Label101", -1, w.frmNewGame, 0, 360, 3255, 735, "Select Number of Players");
    heading.setForeColour(rgb(255, 192, 128));
    heading.setBackColour(kBlack);
    heading.setFont(sans(12, true));
    for (int i = 0; i < 4; ++i) {
        Control& o = f.add(ControlKind::OptionButton, "Option1", i, w.frmNewGame);
        o.move(240 + 600 * i, 840);
        o.setSize(495, 375);
        o.setCaption(std::to_string(i + 1));
        o.setBackColour(rgb(0, 255, 0));
        w.playerOptions[static_cast<std::size_t>(i)] = &o;
    }
    static constexpr int kNameTop[4] = {1680, 2280, 2760, 3360};
    for (int k = 0; k < kCharacters; ++k) {
        const Character& ch = kRoster[static_cast<std::size_t>(k)];
        Control& n = label(f, "player", k, w.frmNewGame, 840, kNameTop[k], 1335, 375, ch.name);
        n.setAlignment(Alignment::Center);
        n.setForeColour(ch.nameText);
        n.setBackColour(kBlack);
        n.setFont(sans(k == 2 ? 13.5 : 12, true));
        n.setVisible(false);
        w.nameLabels[static_cast<std::size_t>(k)] = &n;
    }
    Control& go = f.add(ControlKind::CommandButton, "Command3", -1, w.frmNewGame);
    go.move(960, 4320);
    go.setSize(1215, 375);
    go.setCaption("S t a r t");
    go.setBackColour(rgb(192, 192, 255));
    go.setFont(sans(13.5, true));
    go.setVisible(false);
    w.startButton = &go;
}

void buildResultPanel(GameWindow& w) {
    forms::Form& f = w.form;
    w.frame1 = &frame(f, "Frame1", w.fr1, 2120, 500, 7890, 7335, false);
    Control* p = w.frame1;

    Control& border = f.add(ControlKind::Shape, "frShape1", -1, p);
    border.setSize(7850, 7275);
    border.setBorderColour(rgb(255, 255, 128));
    border.setBorderWidth(5);

    Control& banner = f.add(ControlKind::Image, "frImage2", -1, p);
    banner.move(1680, 120);
    banner.setSize(3855, 495);
    banner.setStretch(true);
    banner.setPicture(pictures::kBanner);

    auto heading = [&](const char* name, int left, int top, int width, std::string_view text) {
        Control& l = label(f, name, -1, p, left, top, width, 375, text);
        l.setForeColour(rgb(192, 192, 255));
        l.setBackColour(kBlack);
        l.setFont(sans(13.5, true));
    };
    heading("frLabel2", 3600, 720, 3615, "Want to say something ?");
    heading("frLabel3", 120, 840, 855, "Rank");

    static constexpr int kRankIndex[4] = {0, 2, 3, 4};
    static constexpr int kRankTop[4] = {1560, 2880, 4320, 5520};
    static constexpr int kImageTop[4] = {1200, 2520, 3840, 5160};
    static constexpr int kSayTop[4] = {1440, 2640, 4080, 5280};
    for (int r = 0; r < 4; ++r) {
        Control& rank =
            label(f, "Label4", kRankIndex[r], p, 240, kRankTop[r], 855, 615, std::to_string(r + 1));
        rank.setForeColour(rgb(255, 0, 0));
        rank.setBackColour(kBlack);
        rank.setFont(sans(9.75, true));
        w.rankLabels[static_cast<std::size_t>(r)] = &rank;
    }
    for (int r = 0; r < 4; ++r) {
        Control& img = f.add(ControlKind::Image, "Im1", r, p);
        img.move(1200, kImageTop[r]);
        img.setSize(1575, 1215);
        img.setStretch(true);
        w.resultImages[static_cast<std::size_t>(r)] = &img;
    }
    for (int r = 0; r < 4; ++r) {
        Control& s = label(f, "say", r, p, 3480, kSayTop[r], 3615, 855, "");
        s.setForeColour(rgb(255, 255, 0));
        s.setBackColour(kBlack);
        s.setFont(sans(9.75, true));
        s.setVisible(false);
        w.speech[static_cast<std::size_t>(r)] = &s;
    }
    Control& c1 =
        label(f, "C1", -1, p, 1080, 6720, 5655, 375, " The game will start after 40 seconds !!!");
    c1.setBackColour(rgb(255, 192, 128));
    c1.setFont(sans(13.5, true));
    c1.setVisible(false);
    w.countdown = &c1;

    w.timer5 = &timer(f, "Timer5", p, 4000, false);
}

}  // namespace

GameWindow::GameWindow() : form("Form1", 15360, 11520) {
    form.root().setBackColour(kBlack);
    form.root().setCaption("Snakes and Ladders");
    fr1 = &frame(form, "fr1", nullptr, 0, 120, 12855, 9375, true);

    buildBoard(*this);
    buildPlayers(*this);
    buildTitles(*this);
    timer1 = &timer(form, "Timer1", fr1, 3000, false);
    timer3 = &timer(form, "Timer3", fr1, 1000, true);

    // Frames lie above everything drawn directly on the board frame.
    buildPortraitPanel(*this);
    buildNewGamePanels(*this);
    buildResultPanel(*this);

    // The tokens are what moves: the board below them may be kept as a
    // picture that a step does not paint again.
    form.setLayerSplit(tokens[0]);
}

}  // namespace snakes
