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


mw.OUT = sys.argv[1] if len(sys.argv) > 1 else "data/templates"
mw.write("Ads/HouseAds", house_ads())
