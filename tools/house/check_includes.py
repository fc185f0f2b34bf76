#!/usr/bin/env python3
"""Which folder may include which.

    check_includes.py [ROOT]

Reads every .h and .cpp under ROOT/src (ROOT defaults to the checkout) and fails,
naming file and line, on
  - a third-party header outside src/platform (the game reaches SDL, GL, curl,
    JSON and XML through our engine layer only);
  - a game header inside src/platform (the engine knows nothing of the game);
  - an include up the layers, or up the rooms of core and stage, that is not
    listed in EXCEPTIONS below (an include is judged by the file it reaches,
    whatever ".." it spells);
  - an include it cannot place: not the standard or system library, not a file
    under src/ or tools/, not a known third-party header;
  - a listed exception whose file or include no longer exists, or that the
    order allows without the list.
"""
import os
import re
import sys

# Layers, lowest first. A file may include its own layer and those below it.
# The stage scene holds its popups by value and they call it back, so the two
# folders are one layer.
LAYERS = {
    "platform": 0,
    "core": 1,
    "board": 2,
    "stage": 3, "stage_popups": 3,
    "lobby": 4, "store": 4, "avatar": 4, "social": 4, "story": 4, "editor": 4,
    "app": 5,
}

# Rooms inside a folder, lowest first. A file includes its own room and those
# below it; "" is the files at the folder's root. Another folder sees every
# room as the folder's layer, and a room below the top one is below the other
# folders of its layer too. A folder not named here is one room.
# In core the tables, files, host bridge and packets sit under G and Game_Info
# at the root, the shared widgets above them, the boot on top; the root and
# data/host call each other, and each call from data/host up to the root is
# listed below. The stage's effect pools sit below the scene that starts them;
# their call-backs into the scene are listed below.
ROOMS = {
    "core": {"data": 0, "host": 0, "": 1, "ui": 2, "boot": 3},
    "stage": {"effects": 0, "": 1},
}

# Tool folders the desktop program may include (the scripted player).
APP_TOOLS = ("autoplay/",)

THIRD_PARTY = ("SDL", "epoxy/", "GL/", "EGL/", "curl/", "rapidjson/", "pugixml", "gtest/", "gmock/",
               "benchmark/", "openssl/", "ft2build", "freetype/", "cairo", "fontconfig/", "thai/")

SYSTEM_PREFIXES = ("sys/",)
SYSTEM = {
    "unistd.h", "fcntl.h", "dirent.h", "pwd.h", "signal.h", "poll.h", "cxxabi.h", "execinfo.h",
}

CXX_STANDARD = set("""
algorithm any array atomic bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes climits clocale
cmath codecvt complex condition_variable csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime
cuchar cwchar cwctype deque exception execution filesystem forward_list fstream functional future
initializer_list iomanip ios iosfwd iostream istream iterator limits list locale map memory memory_resource
mutex new numeric optional ostream queue random ratio regex scoped_allocator set shared_mutex sstream stack
stdexcept streambuf string string_view system_error thread tuple type_traits typeindex typeinfo
unordered_map unordered_set utility valarray variant vector
assert.h ctype.h errno.h float.h inttypes.h limits.h locale.h math.h setjmp.h signal.h stdarg.h stddef.h
stdint.h stdio.h stdlib.h string.h time.h wchar.h wctype.h
""".split())

# Includes up the layers the game's design needs, by file, each with its reason.
EXCEPTIONS = [
    # The board plays its turn through the stage scene: effects, sounds, the goal
    # panel, the head-up display and the tutorial gates are the scene's services.
    ("src/board/CBlock.cpp", "stage/Scene_Stage.h", "a block starts its effects and flashes through the scene"),
    ("src/board/CBlock_Damage.cpp", "stage/Scene_Stage.h", "a hit block reports goals and effects to the scene"),
    ("src/board/CBlock_Motion.cpp", "stage/Scene_Stage.h", "a moving block reads the scene's busy flags"),
    ("src/board/CBlock_Pictures.cpp", "stage/Scene_Stage.h", "block pictures sit on the scene's layers"),
    ("src/board/CBlock_Specials.cpp", "stage/Scene_Stage.h", "specials fire their rockets and bombs as scene effects"),
    ("src/board/ICE.cpp", "stage/Scene_Stage.h", "broken ice counts toward the scene's goal panel"),
    ("src/board/JAM.cpp", "stage/Scene_Stage.h", "spread jam counts toward the scene's goal panel"),
    ("src/board/Monster.cpp", "stage/Scene_Stage.h", "a monster's bullets and death are scene effects"),
    ("src/board/Monster.cpp", "editor/Make_Slot.h", "the map editor places its monster previews over its own cells"),
    ("src/board/Objects.cpp", "stage/Scene_Stage.h", "an object's break and debris are scene effects"),
    ("src/board/SLATE.cpp", "stage/Scene_Stage.h", "a broken slate counts toward the scene's goal panel"),
    ("src/board/Slot.cpp", "stage/Scene_Stage.h", "a cell's layers report goals to the scene"),
    ("src/board/Stage.cpp", "stage/Scene_Stage.h", "the board is built on the scene's layers"),
    ("src/board/Stage_Area_Move.cpp", "stage/Stage_Goal.h", "an area change asks the goal panel what is left"),
    ("src/board/Stage_Area_Move.cpp", "stage/Scene_Stage.h", "an area flight moves the scene's camera"),
    ("src/board/Stage_Bonus.cpp", "stage/Scene_Stage.h", "the bonus phase hands the result to the scene"),
    ("src/board/Stage_Booster.cpp", "stage/Scene_Stage.h", "boosters drop through the scene's layers and popups"),
    ("src/board/Stage_Frame.cpp", "stage/Scene_Stage.h", "the board's frame plays the scene's sounds"),
    ("src/board/Stage_Hint.cpp", "stage/Scene_Stage.h", "the shuffle banner is the scene's"),
    ("src/board/Stage_Hits.cpp", "stage/Scene_Stage.h", "hit tests walk the scene's running effects"),
    ("src/board/Stage_Items.cpp", "stage/Scene_Stage.h", "goal items fly to the scene's goal panel"),
    ("src/board/Stage_Match.cpp", "stage/Scene_Stage.h", "a match starts its effects and score numbers in the scene"),
    ("src/board/Stage_Turn.cpp", "stage/SS_Tutorial.h", "a swap asks the tutorial whether it is allowed"),
    ("src/board/Stage_Turn.cpp", "stage/Scene_Stage.h", "the turn reports moves, wins and losses to the scene"),
    ("src/board/Stage_Turn.cpp", "stage_popups/Popup_Item_Use.h", "a hammer turn is played for the hammer popup"),
    # The stage scene holds by value the neighbours' popups and avatars that open over a stage.
    ("src/stage/Scene_Stage.h", "avatar/Avatar_Character.h", "the scene holds the alarm and success avatars"),
    ("src/stage/Scene_Stage.h", "avatar/Popup_Bag_CR.h", "the scene holds the milestone costume reward"),
    ("src/stage/Scene_Stage.h", "store/Popup_Roulette.h", "the scene holds the hidden area's reward wheel"),
    ("src/stage/Scene_Stage.h", "story/Popup_HA_Result.h", "the scene holds the hidden-area result popup"),
    ("src/stage/Scene_Stage.cpp", "story/Story_Globals.h", "a new stage clears the hidden-area restart word"),
    # The ready popup holds its shops by value, hands over to its owners and opens their shops and scenes.
    ("src/stage_popups/Popup_Ready.h", "store/Popup_Shop_Item.h", "the ready popup holds the item shop"),
    ("src/stage_popups/Popup_Booster_Random.h", "store/Popup_Shop_Gold.h", "the booster box holds its gold shop"),
    ("src/stage_popups/Popup_Item_Use.h", "store/Popup_Shop_Item.h", "the hammer popup holds the item shop"),
    ("src/stage_popups/Popup_Continue.h", "store/Popup_Shop_Gold.h", "the continue popup holds its gold shop"),
    ("src/stage_popups/Popup_Continue.cpp", "store/Shop_Ower_Info.h", "the continue popup names itself its gold shop's owner"),
    ("src/stage_popups/Popup_Fail.h", "avatar/Avatar_Character.h", "the fail popup holds its mourning avatar"),
    ("src/stage_popups/Popup_Fail.h", "store/Popup_Special_Bonus.h", "the fail popup holds the special-bonus offer"),
    ("src/stage_popups/Popup_Fail.h", "store/Banner_Peckage.h", "the fail popup holds the package banner"),
    ("src/stage_popups/Popup_Fail.cpp", "lobby/Scene_Main.h", "home and retry leave the lost stage for a new lobby"),
    ("src/stage_popups/Popup_Ready.cpp", "lobby/Scene_Main.h", "the ready popup hides and frees the lobby"),
    ("src/stage_popups/Popup_Success.h", "avatar/Avatar_Character.h", "the success popup holds its cheering avatar"),
    ("src/stage_popups/Popup_Success.cpp", "lobby/Scene_Main.h", "next leaves the won stage for a new lobby"),
    ("src/stage_popups/Popup_Success.cpp", "story/SceneStory.h", "next after the last main stage opens its story"),
    ("src/stage_popups/Popup_Ready.cpp", "story/Scene_HA.h", "the ready popup hides and frees the hidden-area map"),
    ("src/stage_popups/Popup_Ready_Start.cpp", "lobby/Scene_Main.h", "no heart opens the lobby's hearts shop"),
    ("src/stage_popups/Popup_Ready_Start.cpp", "story/Scene_HA.h", "no key opens the hidden-area map's keys shop"),
    ("src/stage_popups/Popup_Ready_Start.cpp", "store/Popup_Coin.h", "no heart opens the hearts shop"),
    ("src/stage_popups/Popup_Ready_Start.cpp", "store/Popup_Key.h", "no key opens the keys shop"),
    ("src/stage_popups/Popup_Ready_Start.cpp", "story/SceneStory.h", "stages 100 to 400 open with their chapter story"),
    ("src/stage_popups/Popup_Booster_Random.cpp", "lobby/Scene_Main.h", "a bought box or gold shows on the lobby's gold"),
    ("src/stage_popups/Popup_Booster_Random.cpp", "store/Shop_Ower_Info.h", "the booster box names itself its gold shop's owner"),
    # The boot and the application start or pause the scenes above them.
    ("src/core/boot/AppDelegate.cpp", "stage/Scene_Stage.h", "going to the background pauses a running stage"),
    ("src/core/boot/HelloWorld.cpp", "lobby/Scene_Main.h", "the boot hands over to the lobby"),
    ("src/core/boot/HelloWorld.cpp", "story/SceneStory.h", "the boot plays the opening story on the first run"),
    ("src/core/boot/HelloWorld.cpp", "story/Scene_GDPR.h", "the boot routes to the consent scene"),
    ("src/core/boot/HelloWorld.cpp", "story/Scene_Term.h", "the boot routes to the terms scene"),
    # The connecting overlay tells the lobby when it closes.
    ("src/core/ui/Util_Alarm_Connect.cpp", "lobby/Scene_Main.h", "the connecting overlay gives the lobby its buttons back"),
    # The host's answers land in G and Game_Info; the edit file is Edit_Info's bytes.
    ("src/core/data/Edit_File.h", "core/Edit_Info.h", "the edit file reads into and writes from an Edit_Info"),
    ("src/core/data/Edit_File.cpp", "core/Save_Bytes.h", "the edit file is written as every save is"),
    ("src/core/data/Content_Tables.cpp", "core/Util.h", "skeleton names pass the plain-file-name rule every content name does"),
    ("src/core/host/JNI_Bridge.cpp", "core/_G.h", "a request clears G's answer flags and sends the player's card"),
    ("src/core/host/JNI_Entries.cpp", "core/_G.h", "the host's answers land in G and its Game_Info"),
    ("src/core/host/JNI_Entries.cpp", "core/Globals.h", "the consent answers land in the boot's globals"),
    ("src/core/host/Reward_AD_Wait.cpp", "core/_G.h", "the reward ad's wait reads and clears G's answer flags"),
    # The stage's effects call back into the scene that started them.
    ("src/stage/effects/Effect_ANI.cpp", "stage/Scene_Stage.h", "an animation follows the scene's board camera"),
    ("src/stage/effects/Effect_Big_Cross.cpp", "stage/Scene_Stage.h", "the big cross fires its arrows as scene effects"),
    ("src/stage/effects/Effect_Box.cpp", "stage/Scene_Stage.h", "an opened box plays the scene's circle and twinkles"),
    ("src/stage/effects/Effect_Direction.cpp", "stage/Scene_Stage.h", "the fall arrows read the scene's board and area"),
    ("src/stage/effects/Effect_Monster_Attack.cpp", "stage/Scene_Stage.h",
     "a flying bullet marks the scene busy and plays its hit there"),
    ("src/stage/effects/Effect_Tresure.cpp", "stage/Scene_Stage.h",
     "a treasure's reward flies to the scene's panels and adds moves or goals"),
    ("src/stage/effects/Goal_Flight.cpp", "stage/Scene_Stage.h", "goal items fly to the scene's goal panel and count there"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def room_of(path):
    """(folder, room) of a path under src/: the room is the sub-folder that
    ROOMS orders, "" for a file at the folder's root, None when the folder has
    no rooms."""
    parts = path.split("/")
    folder = parts[1]
    if folder not in ROOMS:
        return folder, None
    return folder, parts[2] if len(parts) > 3 else ""


def room_name(folder, room):
    if room is None:
        return f"src/{folder}"
    return f"src/{folder}/{room}" if room else f"src/{folder} (its root files)"


def place(path, kind, name, root):
    """'std', 'system', 'third', ('game', path under src/ as the compiler finds it,
    normalised) or ('tool', normalised name under tools/); None when unknown."""
    if name in CXX_STANDARD:
        return "std"
    if name in SYSTEM or name.startswith(SYSTEM_PREFIXES):
        return "system"
    if name.startswith(THIRD_PARTY):
        return "third"
    # The folder of the including file first for "", then src/, as the compiler
    # looks; the path is judged by where it leads, whatever ".." it spells.
    candidates = []
    if kind == '"':
        candidates.append(os.path.join(os.path.dirname(path), name))
    candidates.append(os.path.join("src", name))
    for c in candidates:
        if os.path.isfile(os.path.join(root, c)):
            parts = os.path.normpath(c).split(os.sep)
            if parts[0] == "src" and len(parts) > 2:
                return ("game", "/".join(parts))
            return None
    tool = os.path.normpath(os.path.join("tools", name)).split(os.sep)
    if tool[0] == "tools" and len(tool) > 1 and os.path.isfile(os.path.join(root, *tool)):
        return ("tool", "/".join(tool[1:]))
    return None


def upward(rel, target):
    """Why including target from rel goes up, or None when it is in its place."""
    folder, room = room_of(rel)
    to_folder, to_room = room_of(target)
    if LAYERS[to_folder] > LAYERS[folder]:
        return f"includes up from src/{folder} to src/{to_folder}"
    if LAYERS[to_folder] < LAYERS[folder] or room is None:
        return None
    rooms = ROOMS[folder]
    if to_folder == folder:
        if rooms[to_room] > rooms[room]:
            return f"includes up from {room_name(folder, room)} to {room_name(to_folder, to_room)}"
        return None
    # Another folder of the same layer stands beside this folder's top room.
    if rooms[room] < max(rooms.values()):
        return f"includes up from {room_name(folder, room)} to {room_name(to_folder, to_room)}"
    return None


def check(root):
    errors = []
    listed = {(f, inc): None for f, inc, _ in EXCEPTIONS}
    for f, inc, reason in EXCEPTIONS:
        if not reason.strip():
            errors.append(f"{f}: the listed include {inc} needs a reason")
    src = os.path.join(root, "src")
    for dirpath, _, names in sorted(os.walk(src)):
        for n in sorted(names):
            if not n.endswith((".h", ".cpp")):
                continue
            full = os.path.join(dirpath, n)
            rel = os.path.relpath(full, root).replace(os.sep, "/")
            folder, room = room_of(rel)
            if folder not in LAYERS:
                errors.append(f"{rel}: folder src/{folder} has no layer")
                continue
            if room is not None and room not in ROOMS[folder]:
                errors.append(f"{rel}: folder src/{folder}/{room} has no room in the order of src/{folder}")
                continue
            with open(full, encoding="utf-8", errors="replace") as fh:
                lines = fh.readlines()
            for number, line in enumerate(lines, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                kind, name = m.groups()
                where = f"{rel}:{number}: {name}"
                p = place(rel, kind, name, root)
                if p is None:
                    errors.append(f"{where}: cannot place this include (not standard, not under src/ or tools/, "
                                  "not a known third-party header)")
                elif p == "third":
                    if folder != "platform":
                        errors.append(f"{where}: third-party header outside src/platform")
                elif p in ("std", "system"):
                    pass
                elif p[0] == "tool":
                    if not (folder == "app" and p[1].startswith(APP_TOOLS)):
                        errors.append(f"{where}: only src/app may include the scripted player from tools/")
                else:
                    target = p[1]
                    to_folder, to_room = room_of(target)
                    if to_folder not in LAYERS:
                        errors.append(f"{where}: folder src/{to_folder} has no layer")
                    elif to_room is not None and to_room not in ROOMS[to_folder]:
                        errors.append(f"{where}: folder src/{to_folder}/{to_room} has no room in the order")
                    elif folder == "platform" and to_folder != "platform":
                        errors.append(f"{where}: game header inside src/platform")
                    else:
                        key = (rel, target[len("src/"):])
                        up = upward(rel, target)
                        if key in listed:
                            listed[key] = "up" if up else "allowed"
                        elif up:
                            errors.append(f"{where}: {up}; "
                                          "list it in tools/house/check_includes.py with its reason if it must")
    for (f, inc), seen in listed.items():
        if seen is None:
            errors.append(f"{f}: listed exception {inc} no longer exists; take it off the list")
        elif seen == "allowed":
            errors.append(f"{f}: listed exception {inc} is in its place without the list; take it off the list")
    return errors


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
    if not os.path.isdir(os.path.join(root, "src")):
        print(f"check_includes: no src/ under {root}", file=sys.stderr)
        return 2
    errors = check(root)
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        print(f"check_includes: {len(errors)} problem(s)", file=sys.stderr)
        return 1
    print("check_includes: every include is in its place")
    return 0


if __name__ == "__main__":
    sys.exit(main())
