/*
 * Turns the command line into a Flags value by way of one table, whose rows hold pointers to the
 * Flags members they fill. parseFlags splits each argument into name and value, looks up the row
 * and hands both to a setter that checks the value before storing it. Failures travel as text,
 * with an empty string meaning success, and the first one ends the reading. The help and the
 * manual page walk the same table, so a new row reaches all three. The exit code and the tool mode
 * are worked out afterwards from the filled Flags.
 */
#include "app/Flags.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/host/Service_Settings.h"
#include "platform/base/Clock.h"

namespace {

// One row a flag. A switch takes no value; every other flag takes one, put
// in a text member as it stands (or only when it names a folder) or in a
// number member within its range.
struct Flag
{
    const char* name = "";       // without the leading "--"
    const char* value = nullptr; // what the help calls its value, nullptr for a switch
    const char* help = "";
    // A row sets exactly one of on, text, number and date. take() tries the first three kinds by
    // null checks and treats whatever is left as a number without checking, so a row with none of
    // them would go through a null member pointer.
    bool Flags::*on = nullptr;
    std::string Flags::*text = nullptr;
    bool folder = false;
    // A text that must have a form of its own, said in the error.
    bool (*form_ok)(const std::string&) = nullptr;
    // Completes the error "--name needs ...", so it reads as a noun phrase; used only with
    // form_ok.
    const char* form = "";
    int Flags::*number = nullptr;
    // Both ends are allowed. They must fit an int, because readNumber narrows the result to one.
    long least = 0, most = 0;
    long long Flags::*date = nullptr;
};

// Leaves every target null; the builder that calls it has to set one.
Flag Row(const char* name, const char* value, const char* help)
{
    Flag f;
    f.name = name;
    f.value = value;
    f.help = help;
    return f;
}

// The null value name is what tells parseFlags to refuse "=..." and to leave the next argument
// alone.
Flag Switch(const char* name, bool Flags::*on, const char* help)
{
    Flag f = Row(name, nullptr, help);
    f.on = on;
    return f;
}

Flag Text(const char* name, const char* value, std::string Flags::*text, const char* help)
{
    Flag f = Row(name, value, help);
    f.text = text;
    return f;
}

Flag Folder(const char* name, const char* value, std::string Flags::*text, const char* help)
{
    Flag f = Text(name, value, text, help);
    f.folder = true;
    return f;
}

// form_ok sees the value before it is stored, so a refused text leaves the member as it was.
Flag Checked(const char* name, const char* value, std::string Flags::*text, bool (*form_ok)(const std::string&),
             const char* form, const char* help)
{
    Flag f = Text(name, value, text, help);
    f.form_ok = form_ok;
    f.form = form;
    return f;
}

Flag Number(const char* name, const char* value, int Flags::*number, long least, long most, const char* help)
{
    Flag f = Row(name, value, help);
    f.number = number;
    f.least = least;
    f.most = most;
    return f;
}

Flag Date(const char* name, const char* value, long long Flags::*date, const char* help)
{
    Flag f = Row(name, value, help);
    f.date = date;
    return f;
}

// These are the names flagsToolMode maps to a mode; one added only here would be accepted and then
// yield -1, no tool.
bool Tool_Ok(const std::string& value)
{
    return value == "map" || value == "ha-map";
}

// The order here is the order of the help and the manual page. Names must be unique, as the lookup
// stops at the first match.
const Flag kFlags[] = {
    Switch("help", &Flags::help, "this text"),
    Switch("version", &Flags::version, "print the version and exit"),
    Switch("man", &Flags::man, "print this text as a manual page (troff, section 6) and exit"),
    Switch("headless", &Flags::headless, "no window and no sound card; a virtual clock advances 1/60 s a frame"),
    Number("frames", "N", &Flags::frames, 0, 100000000, "run N frames and exit"),
    Text("script", "FILE", &Flags::script, "play an input script (touches, keys, waits, screenshots, assertions)"),
    Text("screenshot", "FILE", &Flags::screenshot, "write the last frame as PNG"),
    Text("data", "DIR", &Flags::dataDir, "writable directory (default $XDG_DATA_HOME/kzq/ or ~/.local/share/kzq/)"),
    Text("content", "DIR", &Flags::contentDir,
         "the folder holding Images/ (default $KZQ_CONTENT, else content/ beside kzq, else share/kzq)"),
    Text("service-url", "URL", &Flags::serviceUrl,
         "game service, https only (default $KZQ_SERVICE_URL; none: no request)"),
    Text("game-id", "ID", &Flags::gameId, "game id for the service (default $KZQ_GAME_ID)"),
    Text("config-key", "KEY", &Flags::configKey, "remote configuration key (default $KZQ_CONFIG_KEY)"),
    Checked("picture-host", "URL", &Flags::pictureUrl, Service_Host_Ok, "https://host[:port]",
            "profile-picture host, https only (default $KZQ_PICTURE_HOST; none: no picture is fetched)"),
    Text("ca-file", "FILE", &Flags::caFile, "certificates to trust for the service instead of the system's"),
    Switch("show-missing", &Flags::showMissing, "draw missing sprite frames as magenta boxes"),
    Switch("full-redraw", &Flags::fullRedraw, "draw every frame whole, not only where it changed"),
    Switch("check-redraw", &Flags::checkRedraw,
           "draw every frame, and check each one drawn in part against it drawn whole; a difference fails the run"),
    Switch("verbose", &Flags::verbose, "also log loads, requests, host calls, scene changes and saves (stderr)"),
    Switch("eea", &Flags::eea, "the desktop host reports a player in the EEA"),
    Switch("consented", &Flags::consented, "the desktop host reports consent already given"),
    Switch("cancel-ads", &Flags::cancelAds, "rewarded ads of the desktop host end cancelled"),
    Number("stage", "N", &Flags::stage, 1, 1000, "after the boot, start stage N without boosters"),
    Checked("tool", "NAME", &Flags::tool, Tool_Ok, "map or ha-map",
            "after the boot, open the map editor on chapter maps (map) or hidden-area maps (ha-map)"),
    Number("seed", "N", &Flags::seed, 0, 2147483647,
           "seed the random numbers once the boot has handed over, and again before --stage starts"),
    Folder("overlay", "DIR", &Flags::overlayDir,
           "a folder laid out like the content root, searched before it for every content file"),
    Number(
        "kill-at-save", "N", &Flags::killAtSave, 1, 100000,
        "the process kills itself once its Nth file is saved, as a power cut would (saves are counted with --verbose)"),
    Date("date", "YYYY-MM-DD[THH:MM]", &Flags::date,
         "with --headless: the virtual clock starts at this local time (00:00 without one), so runs repeat any day"),
};

// Matches the whole name, case included, so "frame" does not find "frames". The pointer refers
// into the static table and needs no freeing.
const Flag* findFlag(const std::string& name)
{
    for (const Flag& f : kFlags)
        if (name == f.name)
            return &f;
    return nullptr;
}

// Returns the error text, or "" once out is written; on an error out keeps its old value.
std::string readNumber(const Flag& flag, const std::string& value, int& out)
{
    // strtol sets errno on overflow but never clears it, so a leftover value would look like a
    // failure here.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(value.c_str(), &end, 10);
    // The empty test is needed because strtol reads "" as 0 with end on the terminator, which
    // would pass for --frames. A value such as "12x" stops with end on the x and is refused.
    if (value.empty() || *end != '\0' || errno != 0 || v < flag.least || v > flag.most)
        return std::string("--") + flag.name + " needs a whole number from " + std::to_string(flag.least) + " to " +
               std::to_string(flag.most) + ", got \"" + value + "\"";
    out = static_cast<int>(v);
    return "";
}

// Stores one value through the row's member pointer and returns "" or the error. Each check comes
// before its assignment.
std::string take(const Flag& flag, Flags& f, const std::string& value)
{
    if (flag.on != nullptr) {
        f.*flag.on = true;
        return "";
    }
    if (flag.date != nullptr) {
        // int64_t and long long may be distinct types, so the time is read into a local and
        // converted.
        int64_t seconds = 0;
        if (!eng::parseLocalTime(value, seconds))
            return std::string("--") + flag.name + " needs a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"" + value +
                   "\"";
        f.*flag.date = static_cast<long long>(seconds);
        return "";
    }
    if (flag.text != nullptr) {
        // With an error code, is_directory answers false for a path it cannot examine instead of
        // throwing.
        std::error_code ec;
        if (flag.folder && !std::filesystem::is_directory(value, ec))
            return std::string("--") + flag.name + " needs a folder, got \"" + value + "\"";
        if (flag.form_ok && !flag.form_ok(value))
            return std::string("--") + flag.name + " needs " + flag.form + ", got \"" + value + "\"";
        f.*flag.text = value;
        return "";
    }
    return readNumber(flag, value, f.*flag.number);
}

} // namespace

Flags parseFlags(const std::vector<std::string>& args)
{
    Flags f;
    // A failure leaves f holding what earlier arguments set, so callers look at error first.
    for (size_t i = 0; i < args.size() && f.error.empty(); ++i) {
        const std::string& a = args[i];
        // A closing "--" is accepted; anything after it is an error that names the first such
        // argument.
        if (a == "--") {
            if (i + 1 < args.size())
                f.error = "unexpected argument \"" + args[i + 1] + "\"";
            break;
        }
        if (a == "-h") {
            f.help = true;
            continue;
        }
        // An empty argument lands here too: a[0] is then the terminator, so it is reported as
        // unexpected and not as an unknown flag.
        if (a.compare(0, 2, "--") != 0 || a.size() == 2) {
            f.error = (a[0] == '-' ? "unknown flag \"" : "unexpected argument \"") + a + "\"";
            break;
        }
        size_t equals = a.find('=');
        // For "--frames=600" the = is at index 8, so 6 characters from index 2 give "frames". Only
        // the first = splits: "--game-id=a=b" has the value "a=b".
        std::string name = a.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const Flag* flag = findFlag(name);
        if (flag == nullptr) {
            f.error = "unknown flag \"--" + name + "\"";
            break;
        }
        std::string value;
        // A switch never consumes the next argument, so in "--verbose 1" the 1 is read by itself
        // and refused.
        if (flag->value == nullptr) {
            if (equals != std::string::npos)
                f.error = "--" + name + " takes no value";
        } else if (equals != std::string::npos) {
            value = a.substr(equals + 1);
        } else if (i + 1 < args.size() && args[i + 1].compare(0, 2, "--") != 0) {
            // Advancing i keeps the value from being read again as an argument. A single dash is
            // let through, so "--frames -1" gets the range error and not a missing-value one.
            value = args[++i];
        }
        // "--data --verbose" would lose the next flag; "--data=--x" names such a file
        if (f.error.empty() && flag->value != nullptr && value.empty())
            f.error = "--" + name + " needs a value (" + flag->value + ")";
        if (f.error.empty())
            f.error = take(*flag, f, value);
    }
    // Checks between flags wait until the loop is over, so the order on the command line does not
    // matter. A stage above 0 means one was given, since its row starts at 1.
    if (f.error.empty() && !f.tool.empty() && f.stage > 0)
        f.error = "--tool cannot go with --stage";
    // a window keeps the real clock
    if (f.error.empty() && f.date != -1 && !f.headless)
        f.error = "--date needs --headless";
    return f;
}

// An error outranks the texts: "--help --bogus" gives 2, not 0. The -1 is a signal to carry on,
// not an exit status.
int flagsExitCode(const Flags& flags)
{
    if (!flags.error.empty())
        return 2;
    if (flags.help || flags.version || flags.man)
        return 0;
    return -1;
}

int flagsToolMode(const Flags& flags)
{
    if (flags.tool == "map")
        return 0;
    if (flags.tool == "ha-map")
        return 1;
    return -1;
}

// Takes two passes, because the widest head must be known before any line can be padded.
std::string flagsHelp()
{
    std::vector<std::string> heads;
    size_t width = 0;
    for (const Flag& f : kFlags) {
        heads.push_back(std::string("--") + f.name + (f.value != nullptr ? std::string(" ") + f.value : ""));
        width = std::max(width, heads.back().size());
    }
    std::string help = "usage: kzq [flags]\n";
    // heads has one entry for each row, so i indexes both. The widest head, the one for --date, is
    // 25 characters, so "--eea" gets 27 - 5 = 22 spaces and every help text starts in the same
    // column.
    for (size_t i = 0; i < heads.size(); ++i)
        help += "  " + heads[i] + std::string(width + 2 - heads[i].size(), ' ') + kFlags[i].help + "\n";
    help += "A value follows its flag (--frames 600) or joins it with = (--frames=600). A flag given\n"
            "twice takes the last value; -- ends the flags.\n";
    return help;
}

namespace {

// Text as troff prints it: backslashes and hyphens escaped, and a line that
// would start with a control character protected.
std::string troff(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // The \& prints nothing but keeps the dot or quote from being read as a request. Only the
    // start of the text is examined, so it must be a single line.
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out.insert(0, "\\&");
    return out;
}

} // namespace

// The literal parts are already escaped and must not pass through troff(), which would escape
// their backslashes again; only the version and the table's texts do.
std::string flagsManPage(const std::string& version)
{
    std::string page = ".TH KZQ 6 \"\" \"kzq " + troff(version) + "\" \"Games\"\n";
    page +=
        ".SH NAME\nkzq \\- a match\\-3 puzzle game with an avatar dress\\-up side\n"
        ".SH SYNOPSIS\n.B kzq\n[\\fIflags\\fR]\n"
        ".SH DESCRIPTION\n"
        "Swap two neighbouring blocks to line up three or more of one colour and meet each stage's goals within\n"
        "its moves; around the stages stand a lobby with a chapter map, shops and rewards, and an avatar to dress.\n"
        ".PP\n"
        "The mouse is the finger: click to tap, drag to swap. Escape or Backspace is the back key; F11 or\n"
        "Alt+Enter toggles fullscreen. Without a display, run it with\n.BR \\-\\-headless .\n"
        ".SH OPTIONS\n";
    for (const Flag& f : kFlags) {
        // .TP takes the next line as the tag and what follows as its indented text, so name and
        // value share one line and the help begins another.
        page += ".TP\n\\fB\\-\\-" + troff(f.name) + "\\fR";
        if (f.value != nullptr)
            page += " \\fI" + troff(f.value) + "\\fR";
        page += "\n" + troff(f.help) + "\n";
    }
    // The rules on values repeat the end of flagsHelp in troff form, and the exit status 2 below
    // is the one flagsExitCode returns; a change there has to be made here too.
    page +=
        ".PP\nA value follows its flag (\\-\\-frames 600) or joins it with = (\\-\\-frames=600). A flag given\n"
        "twice takes the last value;\n.B \\-\\-\nends the flags.\n"
        ".SH ENVIRONMENT\n"
        ".TP\n.B KZQ_CONTENT\nthe content folder, when \\-\\-content is not given\n"
        ".TP\n\\fBKZQ_SERVICE_URL\\fR, \\fBKZQ_GAME_ID\\fR, \\fBKZQ_CONFIG_KEY\\fR, \\fBKZQ_PICTURE_HOST\\fR\n"
        "the game service's settings, when their flags are not given\n"
        ".TP\n\\fBLANGUAGE\\fR, \\fBLC_ALL\\fR, \\fBLC_MESSAGES\\fR, \\fBLANG\\fR\n"
        "the device language, taken from the first that names one\n"
        ".TP\n.B XDG_DATA_HOME\nwhere the default data folder lies\n"
        ".SH FILES\n"
        ".TP\n.I ~/.local/share/kzq/\nthe player's data folder: saves, settings and the host's log; one kzq at a time\n"
        "holds it\n"
        ".SH EXIT STATUS\n"
        "0 when the game ends or a text was printed, 1 when it cannot start (a data folder in use or\n"
        "unwritable, content missing) or an input script fails, 2 when the command line cannot be read.\n";
    return page;
}
