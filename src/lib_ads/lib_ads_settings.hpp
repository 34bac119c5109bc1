// The ad settings that serve until a valid copy has been downloaded. The two "chartboost" entries carry a
// house-ads id in "tid", so each store's waterfall is our own ads first and AdMob second.
#pragma once

#include <string_view>

namespace ashvolo {

inline constexpr std::string_view lib_ads_settings = R"({
  "c": "-- Default Country --", "cc": "00", "eu": "0", "d": "2018-12-05", "ts": "2018-12-06 08:30:25",
  "a": "ashvolo", "u": "1", "uh": "6", "h": "change_scene", "tba": "120",
  "s": {
    "play": [
      {"p": "chartboost", "pid": "000000000000000000000a01",
       "sid": "0000000000000000000000000000000000000a01", "tid": "101",
       "t": "60", "s": 0, "f": 0, "pr": 1, "we": "1", "v": "18", "par": "", "ty": "interstitial",
       "cap": "1", "mid": 0, "fpe": 0},
      {"p": "admob", "pid": "ca-app-pub-0000000000000000/0000000011",
       "sid": "ca-app-pub-0000000000000000~0000000010", "tid": "",
       "t": "60", "s": 0, "f": 0, "pr": 2, "we": "1", "v": "18", "par": "", "ty": "interstitial",
       "cap": "1", "mid": 0, "fpe": 0}
    ],
    "itunes": [
      {"p": "chartboost", "pid": "000000000000000000000a02",
       "sid": "0000000000000000000000000000000000000a02", "tid": "102",
       "t": "60", "s": 0, "f": 0, "pr": 1, "we": "1", "v": "3", "par": "", "ty": "interstitial",
       "cap": "2", "mid": 0, "fpe": 0},
      {"p": "admob", "pid": "ca-app-pub-0000000000000000/0000000021",
       "sid": "ca-app-pub-0000000000000000~0000000020", "tid": "",
       "t": "60", "s": 0, "f": 0, "pr": 2, "we": "1", "v": "3", "par": "", "ty": "interstitial",
       "cap": "1", "mid": 0, "fpe": 0}
    ]
  }
})";

}  // namespace ashvolo
