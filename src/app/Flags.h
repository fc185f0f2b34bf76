#pragma once

#include <string>
#include <vector>

// Command-line flags of the desktop program.
struct Flags
{
    bool help = false;
    bool version = false;
    bool headless = false;
    bool verbose = false;
    bool showMissing = false;
    bool eea = false;       // desktop host: the player is in the EEA
    bool consented = false; // desktop host: consent already recorded
    bool cancelAds = false; // desktop host: rewarded ads end cancelled
    int frames = -1;        // headless: frames to run, -1 = until the game ends
    std::string dataDir;    // writable directory, "" = the XDG default
    std::string contentDir; // content root holding "Images", "" = next to the program
    std::string script;     // input script to play
    std::string screenshot; // PNG written after the last frame
    std::string serviceUrl; // game service base URL, "" = $KZQ_SERVICE_URL
    std::string gameId;     // "" = $KZQ_GAME_ID
    std::string configKey;  // "" = $KZQ_CONFIG_KEY
    std::string caFile;     // certificates for the service, "" = the system's
    std::string error;      // set when the command line could not be read
};

Flags parseFlags(const std::vector<std::string>& args);
const char* flagsHelp();
