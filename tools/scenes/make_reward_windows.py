# Generator of the templates of the house adverts, the daily reward window and the tutorial
# cards (data/templates/Ads, data/templates/Windows):
#   python3 tools/scenes/make_reward_windows.py data/templates
# It builds on make_windows.py's pieces (and so writes its windows again, unchanged); the art is
# tools/sprites/rewards.py's.
import sys

import make_windows as mw
from make_windows import obj, rect, image, label, button, WHITE, PALE, GOLD


def house_ads():
    # The desktop's house adverts, on a canvas above every other, made by the advert service.
    close = button("Close", "icon_close", (380, 600), (120, 120), "OnClosePressed", target=".")
    inter = [obj("Cover", [rect(stretch=True), {"type": "Image", "raycastTarget": True, "color": "#000000e8"}]),
             image("Card", "ad_card_interstitial", (0, 0), (900, 1300)),
             *label("Headline", "NEW WHEEL LEVELS", (0, 470), (800, 110), 66, GOLD),
             *label("Line", "Turn the wheel, free the pandas!", (0, -380), (800, 90), 44, WHITE),
             *label("Tag", "ADVERT", (-330, 610), (200, 50), 30, PALE),
             obj("Countdown", [rect((380, 600), (120, 120)),
                               {"type": "Text", "text": "3", "font": mw.FONT, "fontSize": 64,
                                "alignment": "MiddleCenter", "color": WHITE, "raycastTarget": False}]),
             close]
    bar = image("Bar", "ad_bar_back", (0, -360), (700, 44),
                [obj("Fill", [rect((0, 0), (700, 44)),
                              {"type": "Image", "raycastTarget": False, "sprite": "ad_bar_fill",
                               "imageType": "Filled", "fillAmount": 0}])])
    video = [obj("Cover", [rect(stretch=True), {"type": "Image", "raycastTarget": True, "color": "#000000e8"}]),
             image("Card", "ad_card_video", (0, 0), (900, 1100)),
             *label("Headline", "WATCH AND EARN", (0, 400), (800, 110), 64, GOLD),
             obj("Caption", [rect((0, -440), (800, 80)),
                             {"type": "Text", "text": "REWARD IN 5", "font": mw.FONT, "fontSize": 48,
                              "alignment": "MiddleCenter", "color": WHITE, "raycastTarget": False}]),
             *label("Tag", "ADVERT", (-330, 510), (200, 50), 30, PALE),
             bar,
             button("Close", "icon_close", (380, 500), (120, 120), "OnClosePressed", target=".")]
    banner = obj("Banner", [rect((0, 0), (1080, 170), anchor=(0.5, 0), pivot=(0.5, 0)),
                            {"type": "Image", "raycastTarget": True, "sprite": "ad_banner"}],
                 label("Text", "Pop more balls in hexpop!", (0, 0), (560, 90), 40, WHITE), active=False)
    comps = [{"type": "Canvas", "sortingOrder": 1000, "maxAspect": 0.5625},
             {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
              "matchWidthOrHeight": 0},
             {"type": "HouseAdOverlay"}]
    return obj("HouseAds", comps, [banner, obj("Interstitial", [rect(stretch=True)], inter, active=False),
                                   obj("Video", [rect(stretch=True)], video, active=False)])


SCHEDULE = [("DAY 1", "daily_gems_1", 5), ("DAY 2", "daily_gems_1", 10), ("DAY 3", "daily_gems_1", 15),
            ("DAY 4", "daily_gems_2", 20), ("DAY 5", "daily_gems_2", 25), ("DAY 6", "daily_gems_2", 30),
            ("DAY 7", "daily_gems_3", 40), ("DAY 8", "daily_gems_3", 50), ("DAY 9", "daily_chest", 100)]


def daily_reward():
    # The map's daily reward: its button below the lives, and its window of nine days. The
    # component sits on the root, which stays active, so that its countdown runs while the
    # window is closed.
    boards = []
    for i, (day, icon, reward) in enumerate(SCHEDULE):
        x, y = (-240, 0, 240)[i % 3], (330, 60, -210)[i // 3]
        kids = label("Day", day, (0, 90), (180, 50), 34, WHITE)
        kids.append(image("Icon", icon, (0, 10), (110, 110), preserveAspect=True))
        kids += label("Reward", str(reward), (0, -80), (180, 60), 44, GOLD)
        kids.append(image("Highlight", "daily_highlight", (0, 0), (220, 250), active=False))
        kids.append(image("Check", "daily_check", (78, -98), (64, 64), active=False))
        path = "Window/Image/Days/Day%d" % (i + 1)
        boards.append(obj("Day%d" % (i + 1), [rect((x, y), (220, 250)),
                                             {"type": "Image", "raycastTarget": False, "sprite": "daily_board"},
                                             {"type": "DailyDetail", "txtDay": path + "/Day", "txtReward": path + "/Reward",
                                              "goldIcon": path + "/Icon", "highLight": path + "/Highlight",
                                              "check": path + "/Check",
                                              "boards": ["daily_board", "daily_board_received"]}], kids))
    content = [image("Ribbon", "window_ribbon", (0, 590), (760, 170),
                     label("Title", "DAILY BONUS", (0, 12), (620, 90), 56)),
               obj("Days", [rect((0, 0), (860, 1240))], boards)]
    content += label("UpdateTime", " DAILY BONUS IN 00:00:00 ", (0, -400), (760, 70), 40, PALE)
    content.append(button("Collect", "button_green", (0, -500), (300, 120), "OnDailyRewardPressed", target=".",
                          text="COLLECT", font_size=44))
    double = button("CollectDouble", "button_purple", (170, -500), (300, 120), "OnDailyDoubleRewardPressed",
                    target=".", children=[image("Video", "icon_video", (-100, 6), (80, 80))])
    double["children"] += label("Label", "x2", (40, 6), (150, 90), 52)
    content.append(double)
    # Gems and sparks fly out of the day collected, a burst as a pop's, inside the window.
    gems = {"type": "DailyBurst", "raycastTarget": False, "burstCount": 16, "lifetime": 1.1,
            "lifetimeVariation": 0.3, "startSpeed": 1100, "speedVariation": 0.55, "direction": 90,
            "spreadAngle": 300, "gravity": 2200, "startSize": 96, "endSize": 56,
            "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0], "sprites": ["icon_gem"]}
    sparks = {"type": "DailyBurst", "raycastTarget": False, "burstCount": 10, "lifetime": 0.55,
              "lifetimeVariation": 0.35, "startSpeed": 520, "speedVariation": 0.6, "spreadAngle": 360,
              "gravity": 0, "startSize": 120, "endSize": 24, "startColor": [1, 1, 0.9, 1],
              "endColor": [1, 0.9, 0.5, 0], "sprites": ["sparkle"]}
    content.append(obj("GoldBurst", [rect((0, 0), (10, 10))],
                       [obj("Sparks", [rect((0, 0), (10, 10)), sparks]), obj("Gems", [rect((0, 0), (10, 10)), gems])],
                       active=False))
    panel = image("Image", "window_panel_tall", (0, 10), (860, 1240), content)
    close = button("Close", "icon_close", (385, 620), (110, 110), "OnClosePressed", target=".")
    window = obj("Window", [rect(stretch=True), {"type": "Image", "raycastTarget": True, "color": "#020a1ec0"}],
                 [panel, close], active=False)
    daily_button = button("DailyButton", "daily_button", (-430, -230), (150, 150), "OpenDailyBonus", target=".")
    daily_button["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    # Below a notch with the top bar, which it hangs under.
    daily_button["components"].append({"type": "ScreenSafeHelper", "tallScreen": True, "ratioFromCanvas": True})
    daily_button["children"] = mw.label("Time", "00:00:00", (0, -95), (220, 50), 32, GOLD)
    days = ["Window/Image/Days/Day%d" % (i + 1) for i in range(9)]
    comp = {"type": "DailyReward",
            "dailyDatas": [{"day": d, "icon": i, "reward": r} for d, i, r in SCHEDULE],
            "dailyDetails": days, "dailyScene": "Window", "buttonDailyBonus": "DailyButton",
            "effect_gold": "Window/Image/GoldBurst", "txtUpdateTime": "Window/Image/UpdateTime",
            "txtRemainTimeInMenu": "DailyButton/Time", "btnCollect": "Window/Image/Collect",
            "btnCollectDouble": "Window/Image/CollectDouble",
            "buttonCollect": ["button_green", "button_grey"], "buttonCollectDouble": ["button_purple", "button_grey"],
            "dailyButton": "DailyButton", "dailyButtonMove": [-700, -230],
            "collectBeside": [-170, -500], "collectAlone": [0, -500]}
    return obj("DailyReward", [rect(stretch=True), comp], [daily_button, window])


CARDS = ["Hold to aim and let go to shoot. Three or more of one colour pop!",
         "Bounce a shot off a side wall to reach a place you cannot see straight.",
         "Balls that no longer hang from the top fall away: drop big groups!",
         "Press the swap button to change the ball in the launcher for the next one.",
         "Watch the moves: when they run out before the target, the level is lost.",
         "Big pops and falling balls score the most: score more for more stars.",
         "Every seventh level is a bonus stage: win it the first time for a booster.",
         "Pop many groups in a row for a combo and a bigger score.",
         "A chained ball stays put until a ball of its colour lands next to it and breaks the chain.",
         "Hit the ball in the pink ring: three more moves fly down to the launcher.",
         "A thunder ball sweeps its whole row away when a shot lands next to it.",
         "The wheel turns where a ball lands. Clear it to send the centre ball away!",
         "Keys hide in the balls: pop or drop those balls and every key flies to the target."]


def tutorial_card():
    # The card of a level that teaches something: its picture and its text, set by the level.
    content = [image("Picture", "tutorial_1", (0, 160), (560, 340))]
    content += label("Label", CARDS[0], (0, -110), (700, 200), 42, WHITE, wrap=True)
    content.append(button("GotIt", "button_green", (0, -330), (420, 130), "PlayTutorial", target=".",
                          text="GOT IT", font_size=52))
    comp = {"type": "Tutorial", "label": "Image/Label", "labelShadow": "Image/LabelShadow", "picture": "Image/Picture",
            "labels": CARDS,
            "pictures": ["tutorial_%d" % (i + 1) for i in range(len(CARDS))]}
    return mw.window("Tutorial", "HOW TO PLAY", "window_panel", (860, 1000), content, close=None, extra=[comp],
                     active=True, play_on_enable=False)


mw.OUT = sys.argv[1] if len(sys.argv) > 1 else "data/templates"
mw.write("Ads/HouseAds", house_ads())
mw.write("Windows/DailyReward", daily_reward())
mw.write("Windows/Tutorial", tutorial_card())
