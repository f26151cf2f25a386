#include "host/trace.h"

#include <cstdio>
#include <string>

#include "game/roster.h"

namespace snakes {

namespace {

const char* boolText(bool b) { return b ? "true" : "false"; }

std::string clockText(std::int64_t ms) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%3lld:%02lld.%03lld", static_cast<long long>(ms / 60000),
                  static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms % 1000));
    return buf;
}

std::string_view nameOf(int k) { return kRoster[static_cast<std::size_t>(k)].name; }

std::string squareText(int square) { return square == 0 ? "off the board" : std::to_string(square); }

}  // namespace

void JsonTrace::gameStarted(const MatchState& s) {
    ++game_;
    out_ << "{\"ev\":\"start\",\"game\":" << game_ << ",\"t\":" << clock_.nowMs()
         << ",\"players\":" << s.playerCount << ",\"favourite\":" << s.favourite
         << ",\"snakes\":" << boolText(s.snakesOn) << ",\"ladders\":" << boolText(s.laddersOn)
         << ",\"reversed\":" << boolText(s.reversedBoard)
         << ",\"everyoneStarts\":" << boolText(s.everyoneStarts) << "}\n";
}

void JsonTrace::rolled(const RollRecord& r) {
    out_ << "{\"ev\":\"roll\",\"game\":" << game_ << ",\"t\":" << r.startMs
         << ",\"done\":" << r.doneMs << ",\"who\":" << r.who << ",\"value\":" << r.value
         << ",\"biased\":" << boolText(r.biased) << ",\"from\":" << r.from << ",\"to\":" << r.to
         << ",\"entered\":" << boolText(r.entered) << ",\"refused\":" << boolText(r.refused)
         << ",\"bonus\":" << boolText(r.bonus) << ",\"next\":";
    if (r.next >= 0)
        out_ << r.next;
    else
        out_ << "null";
    out_ << "}\n";
}

void JsonTrace::gameEnded(const MatchState& s) {
    out_ << "{\"ev\":\"end\",\"game\":" << game_ << ",\"t\":" << clock_.nowMs() << ",\"places\":["
         << s.finishPlace[0] << "," << s.finishPlace[1] << "," << s.finishPlace[2] << ","
         << s.finishPlace[3] << "]}\n";
}

void PlayByPlay::gameStarted(const MatchState& s) {
    ++game_;
    out_ << clockText(clock_.nowMs()) << "  Game " << game_ << " starts: "
         << (s.playerCount == 1 ? "Tomarik alone" : "four players");
    if (s.favourite >= 0 && s.favourite < kCharacters) out_ << ", favouring " << nameOf(s.favourite);
    if (s.reversedBoard)
        out_ << ", reversed board";
    else if (!s.snakesOn || !s.laddersOn)
        out_ << (s.snakesOn ? ", no ladders" : s.laddersOn ? ", no snakes" : ", no snakes or ladders");
    out_ << (s.everyoneStarts ? ", everyone on the board" : ", a one to enter") << "\n";
}

void PlayByPlay::rolled(const RollRecord& r) {
    out_ << clockText(r.startMs) << "  " << nameOf(r.who) << " rolls " << r.value;
    if (r.biased) out_ << " (nudged)";
    if (r.entered)
        out_ << " and enters the board";
    else if (r.refused)
        out_ << " but would pass 100";
    else if (r.from != r.to) {
        out_ << ": " << squareText(r.from) << " -> " << r.to;
        const int walked = r.from + r.value;
        if (walked != r.to) out_ << (r.to > walked ? " (up from " : " (down from ") << walked << ")";
        if (r.to == 100) out_ << ", home!";
    } else if (r.from == 0) {
        out_ << ", still waiting for a one";
    }
    if (r.next == r.who) out_ << "; rolls again";
    out_ << "\n" << pendingEnd_;
    pendingEnd_.clear();
}

void PlayByPlay::gameEnded(const MatchState& s) {
    pendingEnd_ = clockText(clock_.nowMs()) + "  Game " + std::to_string(game_) + " over:";
    for (int place = 1; place <= 4; ++place)
        for (int k = 0; k < kCharacters; ++k)
            if (s.finishPlace[static_cast<std::size_t>(k)] == place)
                pendingEnd_ += " " + std::to_string(place) + ". " + std::string(nameOf(k));
    pendingEnd_ += "\n";
}

}  // namespace snakes
