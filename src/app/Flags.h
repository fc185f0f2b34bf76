#pragma once

#include <string>
#include <vector>

// Command-line flags of the desktop program. Each one is a row of the table
// in Flags.cpp, which also writes the help.
struct Flags
{
    bool help = false;
    bool version = false;
    bool man = false;
    bool headless = false;
    bool verbose = false;
    bool showMissing = false;
    // every frame drawn whole; every frame drawn in part checked against it drawn whole
    bool fullRedraw = false;
    bool checkRedraw = false;
    bool eea = false;       // desktop host: the player is in the EEA
    bool consented = false; // desktop host: consent already recorded
    bool cancelAds = false; // desktop host: rewarded ads end cancelled
    int frames = -1;        // headless: frames to run, -1 = until the game ends
    int stage = 0;          // the stage to start once the boot has handed over, 0 = none
    int killAtSave = 0;     // kill the process once this many files are saved, 0 = never
    int seed = -1;          // seeds the random numbers after the boot, -1 = the boot's own seed
    long long date = -1;    // headless: the virtual clock's start, seconds since the epoch; -1 = its own
    std::string dataDir;    // writable directory, "" = the XDG default
    std::string contentDir; // content root holding "Images", "" = $KZQ_CONTENT or where kzq finds it
    std::string overlayDir; // laid out like the content root and searched before it, "" = none
    std::string script;     // input script to play
    std::string screenshot; // PNG written after the last frame
    std::string serviceUrl; // game service base URL, "" = $KZQ_SERVICE_URL
    std::string gameId;     // "" = $KZQ_GAME_ID
    std::string configKey;  // "" = $KZQ_CONFIG_KEY
    std::string pictureUrl; // profile-picture host, "" = $KZQ_PICTURE_HOST
    std::string caFile;     // certificates for the service, "" = the system's
    std::string tool;       // the editor to open once the boot has handed over: "map", "ha-map", "" = none
    std::string error;      // what could not be read, naming the flag; "" when all was read
};

// Reads the command line: "--name value" or "--name=value", a flag given twice
// takes the last value, "--" ends the flags (kzq takes no other arguments).
// Reading stops at the first argument it cannot read, with error saying why.
Flags parseFlags(const std::vector<std::string>& args);

// What the command line settles by itself: 2 when it could not be read, 0 for
// --help and --version, -1 when the game is to run.
int flagsExitCode(const Flags& flags);

// The map editor's tool mode --tool asks for: 0 chapter maps, 1 hidden-area
// maps, -1 none.
int flagsToolMode(const Flags& flags);

// usage: kzq [flags], one line a flag.
std::string flagsHelp();

// The same table as a manual page (troff, section 6), for `man kzq`.
std::string flagsManPage(const std::string& version);
