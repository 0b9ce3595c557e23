# Generator of the window templates in data/templates/Windows and the map's interface:
#   python3 tools/scenes/make_windows.py data/templates
# Every window is a child of a scene's "Canvas" (reference size 1080 x 1920): a dimmed cover
# that takes every press, a panel that grows in, a ribbon title, and its buttons. The art is
# tools/sprites/windows.py's.
import json
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else "data/templates"
FONT = "DejaVuSans-Bold"
WHITE = "#ffffffff"
SHADOW = "#00000070"
PALE = "#dbe8ffff"
GOLD = "#ffd23aff"


def num(v):
    return int(v) if float(v).is_integer() else v


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": [num(v) for v in pos], "sizeDelta": [num(v) for v in size]}


def cover():
    # A window's cover: the whole canvas and far beside it, so that the sides of a wide screen
    # (where the canvas is a narrower column) dim and take presses too.
    r = rect(stretch=True)
    r["sizeDelta"] = [4000, 0]
    return r


def obj(name, components, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["components"] = components
    if children:
        o["children"] = children
    return o


def image(name, sprite, pos, size, children=None, raycast=False, active=True, extra=None, **kw):
    img = {"type": "Image", "raycastTarget": raycast, "sprite": sprite}
    img.update(kw)
    return obj(name, [rect(pos, size)] + [img] + (extra or []), children, active)


def label(name, text, pos, size, font_size, color=WHITE, align="MiddleCenter", wrap=False, shadow=True,
          extra=None, active=True, shadow_extra=None):
    # A text with a soft drop shadow under it, as the end windows have.
    def t(n, c, p):
        return obj(n, [rect(p, size), {"type": "Text", "text": text, "font": FONT, "fontSize": font_size,
                                       "alignment": align, "wrap": wrap, "color": c, "raycastTarget": False}]
                   + ((extra or []) if n == name else (shadow_extra or [])), active=active)
    out = []
    if shadow:
        out.append(t(name + "Shadow", SHADOW, (pos[0] + 3, pos[1] - 4)))
    out.append(t(name, color, pos))
    return out


def button(name, sprite, pos, size, message, target=".", text=None, font_size=48, argument=None, argobject=None,
           children=None, controller=False):
    b = {"type": "Button", "clickMessage": message}
    if target is not None:
        b["messageTarget"] = target
    if argument is not None:
        b["clickArgument"] = argument
    if argobject is not None:
        b["clickObject"] = argobject
    comps = [rect(pos, size), {"type": "Image", "raycastTarget": True, "sprite": sprite, "preserveAspect": True}]
    if controller:
        # A button that is its own level-menu controller (the map's top bar).
        comps.append({"type": "AnimationManager", "PlayOnEnable": False})
    comps.append(b)
    kids = list(children or [])
    if text:
        kids += label("Label", text, (0, 6), (size[0] - 30, size[1] - 20), font_size)
    return obj(name, comps, kids)


def grow():
    keys = [[0, 0.6], [0.18, 1.06], [0.3, 1]]
    return {"type": "Animation", "clips": [{"name": "Open", "curves": [
        {"property": "localScale.x", "tangents": "smooth", "keys": keys, "path": "Image"},
        {"property": "localScale.y", "tangents": "smooth", "keys": keys, "path": "Image"}]}]}


def window(name, title, panel, panel_size, content, close="CloseMenu", extra=None, active=False,
           play_on_enable=True, y=40, title_extra=None):
    # The dimmed cover takes every press, so nothing behind an open window is reached.
    ribbon = image("Ribbon", "window_ribbon", (0, panel_size[1] / 2 - 30), (760, 170),
                   label("Title", title, (0, 12), (620, 90), 60 if len(title) < 14 else 50, extra=title_extra,
                         shadow_extra=title_extra))
    kids = [ribbon] + content
    panel_obj = image("Image", panel, (0, y), panel_size, kids)
    children = [panel_obj]
    if close:
        children.append(button("Close", "icon_close", (385, y + panel_size[1] / 2 - 10), (110, 110), close))
    manager = {"type": "AnimationManager"}
    if not play_on_enable:
        manager["PlayOnEnable"] = False
    comps = [cover(), {"type": "Image", "raycastTarget": True, "color": "#020a1ec0"}, grow(), manager]
    return obj(name, comps + (extra or []), children, active)


def icon_text(name, sprite, text, pos, icon=64, width=220, font_size=44, counter=None, text_extra=None):
    # An icon with a number beside it (a price, a balance).
    extra = list(text_extra or [])
    kids = [image("Icon", sprite, (-width / 2 + icon / 2, 0), (icon, icon), preserveAspect=True)]
    t = obj(counter or "Amount", [rect((icon / 2 + 10, 0), (width - icon - 10, icon)),
                                  {"type": "Text", "text": text, "font": FONT, "fontSize": font_size,
                                   "alignment": "MiddleLeft", "wrap": False, "color": WHITE,
                                   "raycastTarget": False}] + extra)
    kids.append(t)
    return obj(name, [rect(pos, (width, icon))], kids)


def switch(name, sprite, x, message):
    # A sound or music switch: the icon, and over it the off mark, shown when it is off.
    off = image("Off", "icon_off", (0, 0), (150, 150), active=False)
    return obj(name, [rect((x, 0), (150, 150)), {"type": "Image", "raycastTarget": True, "sprite": sprite},
                      {"type": "AudioSettingsUI"},
                      {"type": "Button", "messageTarget": ".", "clickMessage": message,
                       "clickObject": "Image/Switches/" + name + "/Off"}], [off])


def switches(y):
    kids = [switch("SoundOff", "icon_sound", -130, "SoundOff"), switch("MusicOff", "icon_music", 130, "MusicOff")]
    kids += label("SoundCaption", "SOUND", (-130, -115), (240, 60), 36, PALE)
    kids += label("MusicCaption", "MUSIC", (130, -115), (240, 60), 36, PALE)
    return obj("Switches", [rect((0, y), (600, 260))], kids)


def pause_window():
    content = [switches(120)]
    content.append(button("Resume", "button_green", (0, -120), (520, 130), "CloseMenu", target=".",
                          text="RESUME", font_size=52))
    content.append(button("Quit", "button_orange", (0, -275), (520, 130), "Quit", target=".",
                          text="QUIT LEVEL", font_size=48))
    return window("MenuPause", "PAUSED", "window_panel", (860, 1000), content,
                  extra=[{"type": "PauseOnEnable"}])


def settings_window():
    content = [switches(140)]
    content += label("Hint", "Switch the sound effects and the music on or off.", (0, -120), (640, 140), 38,
                     PALE, wrap=True)
    content.append(button("Done", "button_green", (0, -270), (420, 130), "CloseMenu", target=".",
                          text="DONE", font_size=52))
    return window("Settings", "SETTINGS", "window_panel", (860, 1000), content)


def offer_row(name, y, children, button_obj=None):
    kids = list(children)
    if button_obj:
        kids.append(button_obj)
    return image(name, "window_slot", (0, y), (700, 170), kids)


def gems_window():
    packs = [("Pack1", "gems_pack_small", "+100", "$0.99"), ("Pack2", "gems_pack_medium", "+550", "$4.99"),
             ("Pack3", "gems_pack_large", "+1200", "$9.99")]
    content = [icon_text("Balance", "icon_gem", "0", (0, 400), icon=70, width=260, font_size=52, counter="Gems",
                         text_extra=[{"type": "Counter"}])]
    y = 220
    for name, sprite, amount, price in packs:
        kids = [image("Picture", sprite, (-250, 0), (150, 150), preserveAspect=True)]
        kids += label("Amount", amount, (-40, 0), (240, 80), 56, GOLD, align="MiddleLeft")
        buy = button("Buy", "button_green", (200, 0), (240, 110), "BuyGemsPack", target=".", text=price,
                     font_size=42, argobject="Image/" + name)
        content.append(offer_row(name, y, kids, buy))
        y -= 190
    video_kids = [image("Picture", "icon_video", (-250, 0), (120, 120))]
    video_kids += label("Caption", "FREE GEMS", (-35, 26), (290, 60), 36, WHITE, align="MiddleLeft")
    video_kids += label("Detail", "Watch a video", (-35, -28), (290, 50), 30, PALE, align="MiddleLeft")
    watch = button("Watch", "button_purple", (200, 0), (240, 110), "ShowAds", target=".", text="WATCH", font_size=40)
    content.append(offer_row("Video", y, video_kids, watch))
    content += label("Notice", "", (0, -500), (720, 110), 34, "#ffd0c8ff", wrap=True, active=False)
    return window("GemsShop", "GEMS", "window_panel_tall", (860, 1240), content, y=10)


def lives_window():
    heart = image("Heart", "heart_big", (0, 240), (250, 250),
                  label("Lifes", "5", (0, 4), (200, 120), 90, WHITE, extra=[{"type": "Counter"}]))
    content = [heart]
    content += label("TimerCaption", "Next life in", (-60, 70), (360, 60), 38, PALE, align="MiddleRight")
    # Both texts mirror the lives timer's countdown.
    content += label("Timer", "FULL", (240, 70), (220, 60), 42, GOLD, align="MiddleLeft",
                     extra=[{"type": "LifeShopTimer"}], shadow_extra=[{"type": "LifeShopTimer"}])
    price = icon_text("Cost", "icon_gem", "", (0, 0), icon=56, width=56)
    buy_kids = [image("GemIcon", "icon_gem", (80, 6), (56, 56), preserveAspect=True)]
    buy_kids += [obj("Price", [rect((145, 6), (80, 60)), {"type": "Text", "text": "10", "font": FONT, "fontSize": 44,
                                                         "alignment": "MiddleLeft", "wrap": False, "color": WHITE,
                                                         "raycastTarget": False}])]
    buy_kids += label("Label", "+1 LIFE", (-70, 6), (280, 100), 48)
    del price
    content.append(obj("BuyLife", [rect((0, -90), (560, 140)),
                                   {"type": "Image", "raycastTarget": True, "sprite": "button_orange"},
                                   {"type": "Button", "messageTarget": ".", "clickMessage": "BuyLife",
                                    "clickObject": "Image/BuyLife"}], buy_kids))
    video_kids = [image("Picture", "icon_video", (-250, 0), (120, 120))]
    video_kids += label("Caption", "FREE LIFE", (-35, 26), (290, 60), 36, WHITE, align="MiddleLeft")
    video_kids += label("Detail", "Watch a video", (-35, -28), (290, 50), 30, PALE, align="MiddleLeft")
    watch = button("Watch", "button_purple", (200, 0), (240, 110), "ShowAds", target=".", text="WATCH", font_size=40)
    content.append(offer_row("Video", -280, video_kids, watch))
    return window("LiveShop", "LIVES", "window_panel", (860, 1000), content)


def play_window():
    stars = []
    for i, (x, y, s) in enumerate([(-200, 250, 170), (0, 280, 210), (200, 250, 170)], 1):
        stars.append(image("Socket%d" % i, "star_empty", (x, y), (s, s)))
    for i, (x, y, s) in enumerate([(-200, 250, 170), (0, 280, 210), (200, 250, 170)], 1):
        stars.append(image("Star%d" % i, "star_full", (x, y), (s, s), active=False))
    star_row = obj("Stars", [rect((0, 0), (860, 600)),
                             {"type": "StarWindowPlayShow", "star1": "Image/Stars/Star1",
                              "star2": "Image/Stars/Star2", "star3": "Image/Stars/Star3"}], stars)
    content = [star_row]
    target = [image("Icon", "target_star", (-170, 0), (110, 110), preserveAspect=True,
                    extra=[{"type": "TargetIcon", "targets": ["target_star", "panda_free"]}])]
    target += label("Caption", "TARGET", (40, 22), (300, 56), 36, PALE, align="MiddleLeft")
    target += label("What", "Free the balls", (40, -26), (360, 56), 36, WHITE, align="MiddleLeft")
    content.append(image("Target", "window_slot", (0, 60), (640, 150), target))
    best = label("Caption", "BEST", (-120, 0), (200, 60), 38, PALE, align="MiddleRight")
    best.append(obj("Slot", [rect((150, 0), (300, 70))],
                    label("Score", "0", (0, 0), (300, 70), 52, GOLD, align="MiddleLeft")))
    content.append(obj("Best", [rect((0, -90), (640, 80)), {"type": "Offlineleadboard"}], best))
    content.append(button("Play", "button_green", (0, -270), (520, 150), "Play", target=".", text="PLAY",
                          font_size=64))
    # The title names the level picked each time the window opens.
    return window("MenuPlay", "LEVEL", "window_panel", (860, 1000), content,
                  title_extra=[{"type": "LoadLevelCurrent"}])


def info_window():
    lines = [("ball_red", "Hold to aim and let go to shoot."),
             ("ball_green", "Three or more of one colour pop."),
             ("ball_yellow", "What no longer hangs from the top falls away."),
             ("target_star", "Reach the target before the moves run out."),
             ("icon_heart", "A level costs a life; a win gives it back, and lives refill over time.")]
    content = []
    y = 300
    for sprite, text in lines:
        content.append(image("Picture%d" % (len(content) + 1), sprite, (-300, y), (90, 90), preserveAspect=True))
        content += label("Line%d" % len(content), text, (60, y), (600, 120), 34, WHITE, align="MiddleLeft",
                         wrap=True, shadow=False)
        y -= 135
    content.append(button("Done", "button_green", (0, -400), (420, 130), "CloseMenu", target=".",
                          text="GOT IT", font_size=50))
    return window("Info", "HOW TO PLAY", "window_panel_tall", (860, 1240), content, y=10)


def rate_request():
    stars = [image("Star%d" % i, "star_full", (x, 110), (130, 130)) for i, x in
             enumerate([-260, -130, 0, 130, 260], 1)]
    content = stars
    content += label("Message", "Do you like the game? Tell other players with a rating!", (0, -60), (680, 150), 40,
                     PALE, wrap=True)
    content.append(button("Rate", "button_green", (150, -250), (300, 130), "OnRateUsPressed", target=".",
                          text="RATE", font_size=50, argument="1"))
    content.append(button("Later", "button_blue", (-150, -250), (300, 130), "OnRateUsPressed", target=".",
                          text="LATER", font_size=50, argument="0"))
    panel = window("RateUsPanel", "RATE US", "window_panel", (860, 1000), content, close=None)
    return obj("RateUs", [rect(stretch=True), {"type": "RateUs"}], [panel])


def loading_screen(name="LoadLevelAsync", controller=True):
    # The loading screen: "LoadLevelAsync" loads the game itself when it shows; the scene
    # loader's own panel ("LoadingPanel") only shows what the loader is doing.
    bar = image("FillBarBackMask", "bar_back", (0, -300), (760, 70),
                [obj("FillBar", [rect((0, 0), (748, 58)),
                                 {"type": "Image", "raycastTarget": False, "sprite": "bar_fill",
                                  "imageType": "Filled", "fillAmount": 0}])])
    kids = [image("Background", "loading_background", (0, 0), (1080, 1920))]
    kids += [image("Ball%d" % i, s, (x, 120), (150, 150)) for i, (s, x) in
             enumerate([("ball_red", -200), ("ball_yellow", 0), ("ball_blue", 200)], 1)]
    kids += label("Title", "LOADING", (0, -170), (800, 110), 80, WHITE)
    kids.append(bar)
    comps = [cover(), {"type": "Image", "raycastTarget": True, "color": "#0a2654ff"}]
    if controller:
        comps.append({"type": "AnimationManager", "PlayOnEnable": False})
    return obj(name, comps, kids, active=False)


def counter_pill(name, sprite, x, counter, plus_message, extra_text=None):
    # A counter of the top bar: the icon, the number (on the icon when a text sits beside it).
    kids = [image("Back", "hud_pill", (0, 0), (300, 90))]
    kids.append(image("Icon", sprite, (-130, 2), (110, 110), preserveAspect=True))
    at, size, font = ((-130, 6), (100, 70), 44) if extra_text else ((-10, 4), (150, 70), 50)
    kids += label(counter, "0", at, size, font, WHITE, extra=[{"type": "Counter"}])
    if extra_text:
        kids += extra_text
    kids.append(button("Plus", "icon_plus", (130, 0), (80, 80), plus_message, target=None, controller=True))
    return obj(name, [rect((x, -80), (300, 90), anchor=(0.5, 1))], kids)


def map_top_bar():
    # The map's lives timer counts in this text; its shadow mirrors it.
    timer = label("LifeTimer", "FULL", (-5, 2), (170, 60), 40, GOLD, extra=[{"type": "LIFESAddCounter"}],
                  shadow_extra=[{"type": "LifeShopTimer"}])
    kids = [counter_pill("LivesPanel", "icon_heart", -340, "Lifes", "BuyLifeShop", timer),
            counter_pill("GemsPanel", "icon_gem", 0, "Gems", "BuyGems")]
    kids.append(button("SettingsButton", "icon_settings", (300, -80), (110, 110), "ShowSettings", target=None,
                       argobject="Settings", controller=True))
    kids.append(button("InfoButton", "icon_info", (430, -80), (110, 110), "Info", target=None, controller=True))
    for k in kids:
        k["components"][0]["anchorMin"] = [0.5, 1]
        k["components"][0]["anchorMax"] = [0.5, 1]
    # Out of a notch's way on phones that have one.
    safe = {"type": "ScreenSafeHelper", "tallScreen": True, "ratioFromCanvas": True}
    return obj("TopBar", [rect(stretch=True), safe], kids)


def map_canvas():
    # The map's interface: the top bar, then the windows, in the drawing order the map's
    # sibling positions expect (the top bar and the rate request behind every window).
    comps = [{"type": "Canvas", "sortingOrder": 0, "maxAspect": 0.5625},
             {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
              "matchWidthOrHeight": 0},
             {"type": "CanvasScaleHelper"},
             {"type": "TextManager"},
             {"type": "NumberSpriteManager", "numbers": ["map_digit_%d" % d for d in range(10)]}]
    kids = [map_top_bar()]
    # The daily reward (tools/scenes/make_reward_windows.py) moves the top bar's lives, gems and
    # settings aside while its window is open.
    kids.append({"name": "DailyReward", "template": "Windows/DailyReward",
                 "components": [{"type": "DailyReward", "heart": "/Canvas/TopBar/LivesPanel", "gems": "/Canvas/TopBar/GemsPanel",
                                 "settingButton": "/Canvas/TopBar/SettingsButton", "heartMove": [-700, -80],
                                 "gemsMove": [-700, -80], "settingMove": [700, -80]}]})
    for w in ["RateUs", "Settings", "Info", "MenuPlay", "LiveShop", "GemsShop", "LoadLevelAsync", "LoadingPanel"]:
        kids.append({"name": w, "template": "Windows/" + w})
    return obj("Canvas", comps, kids)


def mode_picture():
    # The mode explanation: its first child shows the picture of the level's mode.
    kids = [image("Picture", "mode_vertical", (0, 80), (560, 340))]
    kids.append(image("Ribbon", "window_ribbon", (0, 330), (760, 170),
                      label("Title", "HOW IT WORKS", (0, 12), (620, 90), 54)))
    captions = ["Free the top row: pop or drop every one of its balls.",
                "Clear the wheel around the centre ball to set it free.",
                "Free the baby pandas: pop or drop the balls that hold them.",
                "Free the keys: pop or drop the balls that hold them."]
    kids += label("Caption", captions[0], (0, -170), (760, 120), 42, WHITE, wrap=True)
    kids.append(button("Stop", "button_green", (0, -330), (420, 130), "Stop", target=".", text="PLAY",
                       font_size=56))
    keys = [[0, 0.6], [0.18, 1.06], [0.3, 1]]
    anim = {"type": "Animation", "clips": [{"name": "Open", "curves": [
        {"property": "localScale.x", "tangents": "smooth", "keys": keys, "path": "Picture"},
        {"property": "localScale.y", "tangents": "smooth", "keys": keys, "path": "Picture"}]}]}
    pictures = ["mode_vertical", "mode_rounded", "mode_animals", "mode_key"]
    return obj("PreTutorial", [cover(), {"type": "Image", "raycastTarget": True, "color": "#020a1ed8"},
                               anim, {"type": "PreTutorial", "pictures": pictures, "captions": captions,
                                      "caption": "Caption", "captionShadow": "CaptionShadow"}], kids, active=False)


def mode_panel():
    # The level's target named as play starts: one panel per mode and the target it frees.
    texts = {"Vertical": "Free the top row!", "Rounded": "Free the pandas!", "Animals": "Free the pandas!",
             "Key": "Find the keys!"}
    panels = [obj(m, [rect((0, -40), (700, 100))], label("Text", t, (0, 0), (700, 100), 52, GOLD), active=False)
              for m, t in texts.items()]
    targets = [("key", "ball_largekey", "KEYS"), ("top", "target_star", "TOP ROW"),
               ("panda", "smallpanda", "PANDAS")]
    images = [image("Target_" + n, sp, (0, 150), (160, 160), preserveAspect=True, active=False)
              for n, sp, _ in targets]
    titles = [obj("Title_" + n, [rect((0, 40), (600, 70))], label("Text", t, (0, 0), (600, 70), 40, PALE),
                  active=False) for n, _, t in targets]
    content = images + titles + panels
    comp = {"type": "PreTutorialScript",
            "ImageTargets": ["Image/Target_" + n for n, _, _ in targets],
            "TittleTargets": ["Image/Title_" + n for n, _, _ in targets]}
    for m in texts:
        comp[m] = "Image/" + m
    content.append(button("Go", "button_green", (0, -230), (420, 130), "CloseMenu", target=".", text="GO!",
                          font_size=56))
    return window("ModePanel", "TARGET", "window_panel_small", (860, 760), content, extra=[comp])


# ---------- boosters and the end-of-level bonus ----------
BOOSTERS = [("FiveBallsBoost", "booster_moves", "FiveBallsBoost"), ("ColorBallBoost", "ball_rainbow", "ColorBallBoost"),
            ("BombBallBoost", "ball_bomb", "FireBallBoost"), ("ThunderHBallBoost", "ball_thunderh", None),
            ("ThunderVBallBoost", "ball_thunderv", None)]
BOOST_TITLES = ["MORE MOVES", "RAINBOW BUBBLE", "BOMB BUBBLE", "HORIZONTAL BUBBLE", "VERTICAL BUBBLE"]
BOOST_TEXTS = ["FIVE MORE MOVES\nFOR THIS LEVEL", "POP BUBBLE OF\nANY COLORS\nAROUND IT", "USE FIRE\nBALL WILL\nPOP ANY BUBBLE",
               "POP BUBBLE OF\nANY COLOR IN\nHORIZONTAL LINE", "POP BUBBLE OF\nANY COLOR IN\nVERTICAL LINE"]
BOOST_PRICES = [8, 10, 10, 10, 10]


def text(name, value, pos, size, font_size, color=WHITE, align="MiddleCenter", wrap=False, extra=None):
    return obj(name, [rect(pos, size), {"type": "Text", "text": value, "font": FONT, "fontSize": font_size,
                                        "alignment": align, "wrap": wrap, "color": color,
                                        "raycastTarget": False}] + (extra or []))


def boost_bar():
    # The launcher bar: a button per booster kind with its stock on a badge, or a "+" when
    # there is none. The first three are the level-menu controller's; the thunder kinds go
    # through the booster panel.
    xs = [(0, 60), (1, 170), (2, 280), (3, -170), (4, -60)]
    kids = []
    for i, x in xs:
        name, icon, handler = BOOSTERS[i]
        anchor = (0, 0) if x > 0 else (1, 0)
        comps = [rect((x, 62), (104, 104), anchor=anchor),
                 {"type": "Image", "raycastTarget": True, "sprite": "booster_button"}]
        if handler:
            comps.append({"type": "AnimationManager", "PlayOnEnable": False})
            comps.append({"type": "Button", "messageTarget": ".", "clickMessage": handler})
            comps[-1]["messageTarget"] = name
        else:
            comps.append({"type": "Button"})
            comps.append({"type": "BoosterButton", "boostType": i})
        plus = image("Plus", "icon_plus", (34, 34), (46, 46), active=False)
        count = text("Count", "0", (0, 0), (44, 40), 28,
                     extra=[{"type": "TextObject", "nameText": name, "useForBooster": True,
                             "emptyMark": name + "/Plus"}])
        count["components"][1]["bestFit"] = True  # a stock of 100 or more still fits the badge
        badge = image("Badge", "booster_badge", (34, 34), (46, 46), [count])
        kids.append(obj(name, comps, [image("Icon", icon, (0, 2), (74, 74), preserveAspect=True), badge, plus]))
    # Above a home bar, with the moves and the pause button over it.
    lift = {"type": "ScreenSafeHelper", "bottomScreen": True, "ratioFromCanvas": True}
    return obj("BoostBar", [rect(stretch=True), lift], kids)


def boost_shop():
    content = [image("Icon", "booster_moves", (0, 135), (180, 180), preserveAspect=True)]
    content.append(text("Description", BOOST_TEXTS[0], (0, -45), (640, 170), 40, PALE, wrap=True))
    buy_kids = [image("GemIcon", "icon_gem", (60, 6), (56, 56), preserveAspect=True),
                text("Price", "8", (125, 6), (80, 60), 44, align="MiddleLeft")]
    buy_kids += label("Label", "USE", (-70, 6), (200, 100), 48)
    content.append(obj("Buy", [rect((0, -225), (460, 130)),
                               {"type": "Image", "raycastTarget": True, "sprite": "button_green"},
                               {"type": "Button", "messageTarget": ".", "clickMessage": "BuyBoost"}], buy_kids))
    shop = {"type": "BoostShop", "icons": [b[1] for b in BOOSTERS], "titles": BOOST_TITLES,
            "descriptions": BOOST_TEXTS, "prices": BOOST_PRICES, "icon": "Image/Icon",
            "title": "Image/Ribbon/Title", "description": "Image/Description", "price": "Image/Buy/Price"}
    w = window("BoostShop", "BOOSTER", "window_panel_small", (860, 760), content, extra=[shop])
    # The title shows the kind offered: no shadow copy to fall behind.
    ribbon = w["children"][0]["children"][0]
    ribbon["children"] = [c for c in ribbon["children"] if c["name"] != "TitleShadow"]
    # Sized for the longest kind's title.
    ribbon["children"][0]["components"][1]["fontSize"] = 44
    return w


def booster_panel():
    content = [image("Icon", "booster_moves", (-230, 200), (180, 180), preserveAspect=True)]
    content.append(text("Description", "", (110, 200), (440, 220), 36, PALE, align="MiddleLeft", wrap=True))

    def offer(name, y, amount, price, message, argument=None, sprite="button_orange"):
        kids = [image("GemIcon", "icon_gem", (70, 6), (56, 56), preserveAspect=True),
                text(name + "Price", str(price), (140, 6), (90, 60), 44, align="MiddleLeft")]
        kids += label("Label", amount, (-90, 6), (260, 100), 44)
        b = {"type": "Button", "messageTarget": ".", "clickMessage": message}
        if argument:
            b["clickArgument"] = argument
        return obj(name, [rect((0, y), (560, 130)), {"type": "Image", "raycastTarget": True, "sprite": sprite}, b],
                   kids)
    content.append(offer("Buy1", -10, "x1", 12, "PurchaseBooster", "1"))
    content.append(offer("Buy3", -160, "x3", 30, "PurchaseBooster", "3"))
    content.append(offer("BuyNow", -310, "USE NOW", 6, "PurchaseBoosterNow", sprite="button_green"))
    w = window("Booster_Panel", "BOOSTER", "window_panel", (860, 1000), content, close="CancelBuyBooster")
    w["children"][1]["components"][-1]["messageTarget"] = "."
    ribbon = w["children"][0]["children"][0]
    ribbon["children"] = [c for c in ribbon["children"] if c["name"] != "TitleShadow"]
    ribbon["children"][0]["components"][1]["fontSize"] = 44
    panel = {"type": "BoosterPanel", "Title": "Booster_Panel/Image/Ribbon/Title",
             "Description": "Booster_Panel/Image/Description",
             "Boost1Price": "Booster_Panel/Image/Buy1/Buy1Price", "Boost3Price": "Booster_Panel/Image/Buy3/Buy3Price",
             "Icon": "Booster_Panel/Image/Icon", "IconMoreBall": "booster_moves", "IconRaimbow": "ball_rainbow",
             "IconBomb": "ball_bomb", "IconThunderH": "ball_thunderh", "IconThunderV": "ball_thunderv",
             "boosterPanel": "Booster_Panel"}
    return obj("BoosterPanel", [rect(stretch=True), panel], [w])


def bonus_window():
    # The bonus stage's window, under the component that decides when it shows.
    content = [image("Glow", "bonus_glow", (0, 170), (420, 420)),
               image("Picture", "ball_rainbow", (0, 170), (230, 230), preserveAspect=True)]
    content += label("Caption", "BONUS STAGE!", (0, 380), (640, 70), 44, GOLD)
    content.append(text("Description", "", (0, -60), (640, 160), 38, PALE, wrap=True))
    content.append(button("Collect", "button_blue", (-170, -250), (300, 130), "OnCloseScenePressed", target=".",
                          text="TAKE 1", font_size=46))
    x2 = button("CollectX2", "button_purple", (170, -250), (300, 130), "OnGetRewardPressed", target=".",
                text="     x2", font_size=46)
    x2["children"].insert(0, image("Video", "icon_video", (-70, 6), (80, 80), preserveAspect=True))
    content.append(x2)
    w = window("BonusScene", "YOUR GIFT", "window_panel", (860, 1000), content, close=None)
    manager = {"type": "LevelBonusManager", "window": "BonusScene/Image/Picture", "bonusScene": "BonusScene",
               "buttonCollectX2": "BonusScene/Image/CollectX2",
               "Sprites": ["ball_rainbow", "ball_bomb", "ball_thunderh", "ball_thunderv"],
               "inforBooster": ["A RAINBOW BUBBLE\nFOR YOUR STOCK", "A BOMB BUBBLE\nFOR YOUR STOCK",
                                "A HORIZONTAL BUBBLE\nFOR YOUR STOCK", "A VERTICAL BUBBLE\nFOR YOUR STOCK"],
               "txt_inforBooster": "BonusScene/Image/Description"}
    # The buttons speak to the component above the window.
    for b in w["children"][0]["children"]:
        for c in b.get("components", []):
            if c.get("type") == "Button":
                c["messageTarget"] = "."
    return obj("LevelBonus", [rect(stretch=True), manager], [w])


def write(rel, o):
    path = os.path.join(OUT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(dump({"object": o}) + "\n")


def dump(v, ind=0):
    # Objects one key a line, components and leaf lists on one line each.
    pad = "  " * ind
    if isinstance(v, dict) and ("name" in v or "object" in v):
        items = []
        for k, x in v.items():
            if k == "components":
                comps = ",\n".join(pad + "    " + json.dumps(c) for c in x)
                items.append(f'{pad}  "components": [\n{comps}\n{pad}  ]')
            elif k == "children":
                kids = ",\n".join(pad + "    " + dump(c, ind + 2).lstrip() for c in x)
                items.append(f'{pad}  "children": [\n{kids}\n{pad}  ]')
            elif k == "object":
                items.append(f'{pad}  "object": ' + dump(x, ind + 1).lstrip())
            else:
                items.append(f"{pad}  {json.dumps(k)}: {json.dumps(x)}")
        return pad + "{\n" + ",\n".join(items) + "\n" + pad + "}"
    return pad + json.dumps(v)


write("Windows/MenuPause", pause_window())
write("Windows/Settings", settings_window())
write("Windows/GemsShop", gems_window())
write("Windows/LiveShop", lives_window())
write("Windows/MenuPlay", play_window())
write("Windows/Info", info_window())
write("Windows/RateUs", rate_request())
write("Windows/LoadLevelAsync", loading_screen())
write("Windows/LoadingPanel", loading_screen("LoadingPanel", controller=False))
write("Scene/MapCanvas", map_canvas())
write("Windows/PreTutorial", mode_picture())
write("Windows/ModePanel", mode_panel())
write("Scene/BoostBar", boost_bar())
write("Windows/BoostShop", boost_shop())
write("Windows/BoosterPanel", booster_panel())
write("Windows/BonusScene", bonus_window())
