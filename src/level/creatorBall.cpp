/*
 * Builds the board of a level and serves it during play. Awake runs the chain in a fixed order:
 * the level text is parsed and applied to LevelData, the slots are laid out under "-Meshes", balls
 * are put on the slots the map names, and only then are neighbours linked and slots paired with
 * their balls. The slot list and CreatedBalls are the state the rest works from: the colours
 * offered to the launcher and the height the board glides to are both read from the balls still
 * there. A level that cannot be read stops the chain before anything is laid out.
 */
#include "level/creatorBall.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "creatures/BabyPanda.h"
#include "creatures/Bug.h"
#include "creatures/CharacterFall.h"
#include "creatures/PandaAnimation.h"
#include "level/BallMeshRegister.h"
#include "level/BoardBall.h"
#include "level/ColorBallScript.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "level/LevelText.h"
#include "level/LockLevelRounded.h"
#include "level/MeshRegister.h"
#include "level/ObjectNames.h"
#include "level/PhysicsLayer.h"
#include "level/PlayHost.h"
#include "level/Prefs.h"
#include "level/Tags.h"
#include "platform/anim/Animation.h"
#include "platform/core/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/time/Time.h"
#include "ui/ScreenShape.h"

HEXPOP_COMPONENT(creatorBall);

using engine::GameObject;
using engine::Vec3;

namespace {
// The most light effects that can show at once.
constexpr int kLights = 20;
constexpr const char* kTargetStar = "Prefabs/TargetStar";
}  // namespace

void creatorBall::Awake() {
    // 1. Register and take the templates.
    Instance = this;
    ballTemplate = ball_hd;
    bugTemplate = bug_hd;
    Meshes = GameObject::Find(ObjectName::BallParent);
    CreatedBalls.clear();
    Pandas.clear();
    PandaAnimation::freed = 0;
    // A negative value means that no countdown runs; FixedUpdate then returns at once.
    elapsedTime = -1;

    // 2. The landing marker.
    GameObject* gps = GameObject::Create(ObjectName::LandingMarker);
    // Made before the balls, because createBall gives the marker the scale of each ball it makes.
    gps->transform().SetPosition({-999, -999, 0});
    auto* gpsRenderer = gps->AddComponent<engine::SpriteRenderer>();
    gpsRenderer->sprite = "landing_marker";
    // Clearly a ghost, but with the colour of the ball it predicts easy to read.
    gpsRenderer->color = {1, 1, 1, 0.72f};
    ballGPS = gps;

    // 3. The level the load asked for, and what came of it back to the loader. An unreadable
    // one stops the start-up here: nothing is built from it.
    request = LevelRequest::OfLoad();
    bool read = LoadLevel();
    // Nobody to hand the reason to: it is not lost.
    if (!LevelRequest::Answer(levelResult) && !read) engine::Log::Warning("{}", levelResult.error);
    if (!read) return;

    // 4. A wheel is fixed about its pivot; every other board scrolls.
    if (LevelData::mode == ModeGame::Rounded) {
        // Instead of the top border, a ceiling and a floor below the screen keep a shot that
        // missed the wheel in play until it comes back to it (falling balls pass the floor).
        if (GameObject* shooter = GameObject::Find(ObjectName::Shooter)) {
            if (engine::Transform* ceiling = shooter->transform().Find(ObjectName::RoundedLevelBorder))
                ceiling->gameObject().SetActive(true);
        }
        if (GameObject* top = GameObject::Find(ObjectName::TopBorder)) {
            // Detached before createMesh runs, so the search for this border under "-Meshes"
            // misses it and does not move it to row 0.
            top->transform().SetParent(nullptr);
            if (auto* sr = top->GetComponent<engine::SpriteRenderer>()) sr->SetEnabled(false);
        }
        if (GameObject* meshes = GameObject::Find(ObjectName::Meshes)) {
            // Moved before there are slots: LoadMap takes the balls' places from the slots' world
            // positions, so a later move would have to carry both.
            meshes->transform().SetPosition({0, 1.5f, 0});
            if (!meshes->GetComponent<LockLevelRounded>()) meshes->AddComponent<LockLevelRounded>();
        }
        if (PlayHost* host = PlayHost::Get()) host->BoardFixed();
    } else {
        StartCoroutine(MoveLevel());
    }

    // 5 to 8. Slots, balls, neighbours, occupancy.
    createMesh();
    LoadMap(LevelData::map);
    // Needs the whole map loaded; a ball linked earlier would miss neighbours made after it.
    connectNearBallsGlobal();
    StartCoroutine(getBallsForMesh());

    // 9. Creatures.
    ShowBugs();
    StartCoroutine(RunPandaAnimation());
    StartBabyPandas();

    // 10. The light effects' pool.
    lights.clear();
    for (int i = 0; i < kLights; ++i) {
        GameObject* l = engine::Instantiate(light, Vec3{0, 0, 0}, engine::Quat::Identity());
        // Without a template the pool stays empty, and ShowLightVEffect then shows nothing.
        if (!l) break;
        l->SetActive(false);
        lights.emplace_back(l);
    }
}

void creatorBall::Start() {
    if (!levelResult.read) return;
    // The glide begun in Awake was started before LoadMap filled CreatedBalls. This one finds
    // moveBegin set, waits a second and measures the finished board.
    if (LevelData::mode != ModeGame::Rounded) StartCoroutine(MoveLevel());
    if (PlayHost* host = PlayHost::Get()) host->ShowTargetProgress();
}

void creatorBall::FixedUpdate() {
    if (elapsedTime < 0) return;
    elapsedTime -= engine::Time::fixedDeltaTime();
    // The state falls back to Wait only when the countdown of CheckDestroyBall runs out, and only
    // if it is still Destroy. From 0.5 s, steps of 0.02 s take about 25 calls.
    if (elapsedTime <= 0 && ballDestroy == BallDestroyType::Destroy) ballDestroy = BallDestroyType::Wait;
}

// --- level reading ---------------------------------------------------------------------------

bool creatorBall::LoadLevel() {
    // Cleared first, so that each early return leaves "read" false and Start does nothing.
    levelResult = {};
    if (request.IsFile()) {
        std::string text, error;
        if (!engine::Resources::ReadFileLimited(request.file, LevelText::kMaxBytes, text, error)) {
            levelResult.error = request.file + ": cannot read the level file: " + error;
            return false;
        }
        if (!ProcessGameDataFromString(text, &error)) {
            levelResult.error = request.file + ": " + error;
            return false;
        }
        levelResult.read = true;
        return true;
    }
    // A request without a positive number means the stored choice. The host hears the number
    // before the file is read, so it knows the level even when reading fails.
    int level = request.number > 0 ? request.number : Prefs::LevelToPlay();
    if (PlayHost* host = PlayHost::Get()) host->LevelChosen(level);
    levelResult.number = level;
    levelResult.read = LoadDataFromLocal(level, levelResult.error);
    return levelResult.read;
}

bool creatorBall::LoadDataFromLocal(int currentLevel, std::string& error) {
    std::string path = LevelData::ResourcePath(currentLevel);
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        error = "level " + std::to_string(currentLevel) + ": no level file \"" + path + "\" in " +
                (engine::Resources::DataDir() / "levels").string();
        return false;
    }
    if (!ProcessGameDataFromString(*text, &error)) {
        error = "level " + std::to_string(currentLevel) + ": " + error;
        return false;
    }
    return true;
}

bool creatorBall::ProcessGameDataFromString(const std::string& mapText, std::string* error) {
    // Parsed into a local value and applied only when the whole text is good, so a faulty level
    // leaves LevelData as it was.
    LevelText level;
    try {
        level = LevelText::Parse(mapText, maxCols);
    } catch (const LevelFormatError& e) {
        // The caller reports it once, naming where the level came from.
        if (error) *error = e.what();
        return false;
    }
    Apply(level);
    return true;
}

// Fields the text does not give keep the value they had; the colour set is the exception and is
// always built anew.
void creatorBall::Apply(const LevelText& level) {
    LevelData::colorsDict.clear();
    // When the text names several modes, the last one counts.
    if (!level.modes.empty()) LevelData::mode = static_cast<ModeGame>(level.modes.back());
    if (level.maxCols) maxCols = *level.maxCols;
    if (level.maxRows) maxRows = *level.maxRows;
    if (level.limitType) limitType = *level.limitType;
    if (level.limitAmount) {
        LevelData::SetLimitAmount(static_cast<float>(*level.limitAmount));
        LevelData::SetLimitAmountDisplay(static_cast<float>(*level.limitAmount));
    }
    if (level.colors) LevelData::colors = *level.colors;
    // Only star1 is tested, so a LevelText that has it must carry all three.
    if (level.star1) {
        LevelData::star1 = *level.star1;
        LevelData::star2 = *level.star2;
        LevelData::star3 = *level.star3;
    }
    if (level.totalTargets) {
        if (PlayHost* host = PlayHost::Get()) host->TargetsToReach(*level.totalTargets);
    }
    for (const auto& cell : level.cells) LevelData::map[static_cast<size_t>(cell.index)] = cell.code;
    // Keys run 0, 1, 2 without gaps. createBall draws a number below the size and looks it up as a
    // key, so a gap would make some draws miss.
    int key = 0;
    for (int c : level.plainColors) LevelData::colorsDict[key++] = static_cast<BallColor>(c);
    if (!LevelData::colorsDict.empty()) return;
    // No plain colour in the grid: yellow and red, then random further colours up to the
    // "COLOR LIMIT". Only five colours exist, so a larger limit stops there.
    LevelData::colorsDict[0] = BallColor::yellow;
    LevelData::colorsDict[1] = BallColor::red;
    if (LevelData::colors > 5)
        engine::Log::Warning("COLOR LIMIT {} asks for more colours than exist: the level uses five",
                             LevelData::colors);
    const BallColor extra[] = {BallColor::blue, BallColor::green, BallColor::violet};
    // A limit of 4 adds two colours, under keys 2 and 3; a limit of 2 or less adds none. The bound
    // of 3 also ends the draw below: with blue, green and violet all taken, it would repeat
    // forever.
    for (int j = 0; j < LevelData::colors - 2 && j < 3; ++j) {
        BallColor c;
        bool taken;
        do {
            c = extra[engine::Random::Range(0, 3)];
            taken = false;
            for (auto& [k, v] : LevelData::colorsDict) taken = taken || v == c;
        } while (taken);
        LevelData::colorsDict[j + 2] = c;
    }
}

// --- slots -----------------------------------------------------------------------------------

float creatorBall::DeviceDiagonalSizeInInches() {
    float dpi = engine::Screen::dpi();
    // An unknown density gives 0, which createMesh takes as a small screen. As an example, 1080 by
    // 1920 at 400 dpi is 2.7 by 4.8 inches, a diagonal of about 5.5.
    if (dpi <= 0) return 0;
    float w = static_cast<float>(engine::Screen::width()) / dpi;
    float h = static_cast<float>(engine::Screen::height()) / dpi;
    return std::sqrt(w * w + h * h);
}

void creatorBall::createMesh() {
    // The share of the half width R that the board spans: 2 fills it from edge to edge, 1.6 leaves
    // a margin on mobile screens above 10 inches.
    float a = mobilePlatform && DeviceDiagonalSizeInInches() > 10 ? 1.6f : 2.f;
    engine::Camera* cam = engine::Camera::main();
    // The right edge of the board's width centred on the screen (past the screen's edge on one
    // narrower than the board's narrowest shape, which the camera opens to show).
    float right = (static_cast<float>(engine::Screen::width()) + ScreenShape::BoardWidth()) / 2;
    float R =
        cam ? cam->ScreenToWorldPoint({right, static_cast<float>(engine::Screen::height()), 0}).x : 2.8125f;
    // Divided by one more than the columns, because odd rows stand half a slot to the right of
    // even ones and the board is therefore half a slot wider than a row. With R 2.8125, a 2 and 11
    // columns, a slot is 5.625 / 12 = 0.469 wide.
    box_width = a * R / static_cast<float>(columns + 1);
    // The height of an equilateral triangle with the slot width as its side, so neighbours in the
    // next row are as far away as those in the same row. A width of 0.469 gives rows 0.406 apart.
    box_height = std::sqrt(box_width * box_width - (box_width / 2) * (box_width / 2));
    map_width = box_width * static_cast<float>(columns);
    collider_size = box_width;
    // Row 10 of the grid on the wheel's pivot whatever the screen's aspect: the builder's own
    // height is ten rows above "-Meshes".
    Vec3 here = transform().localPosition();
    transform().SetLocalPosition({here.x, 10.f * box_height, here.z});

    MeshRegister* pool = MeshRegister::instance.Get();
    GameObject* meshes = GameObject::Find(ObjectName::Meshes);
    if (!pool || !meshes) {
        engine::Log::Warning("the game scene has no slot pool or no \"-Meshes\": no board");
        return;
    }
    squares.clear();
    float Y = transform().position().y;  // local to "-Meshes", as the builder stands in the world
    float Z = transform().position().z;
    // The top border just above row 0, and the anchoring line within 0.6 of row 0 only
    // (row 1 is a row height lower and must not count as anchored).
    for (const char* name : {ObjectName::TopBorder}) {
        if (engine::Transform* t = meshes->transform().Find(name)) t->SetLocalPosition({0, Y + 0.3f, Z});
    }
    if (GameObject* line = GameObject::FindWithTag(Tag::Line);
        line && line->transform().IsChildOf(&meshes->transform()))
        line->transform().SetLocalPosition({0, Y + 0.4f, Z});
    // Lays one row more than the map has. The slots must go in row by row, as GetSquare computes
    // their place in the list.
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            GameObject* slot = pool->GetMesh();
            if (!slot) continue;
            slot->transform().SetParent(&meshes->transform(), false);
            // Even rows move a quarter slot left and odd rows a quarter right, which keeps the
            // pair centred. With 11 columns of 0.469, column 0 is at x -2.46 in row 0 and at -2.23
            // in row 1.
            float s = r % 2 == 0 ? -0.25f : 0.25f;
            slot->transform().SetLocalPosition(
                {box_width / 2 + s * box_width + static_cast<float>(c) * box_width - map_width / 2,
                 Y - box_height * static_cast<float>(r), Z});
            slot->name = pool->GetName();
            if (auto* g = slot->GetComponent<Grid>()) {
                // Mind the order: x holds the row and y the column.
                g->x = r;
                g->y = c;
                matrixGrid[static_cast<size_t>(r)][static_cast<size_t>(c)] = g;
            }
            squares.emplace_back(slot);
            lastRow = r;
        }
    }
}

GameObject* creatorBall::GetSquare(int row, int col) const {
    long i = static_cast<long>(col) + static_cast<long>(columns) * row;
    // The column has its own test, since one too large would still give a valid index, but in the
    // next row. With 11 columns, row 2 and column 3 give index 25.
    if (row < 0 || col < 0 || col >= columns || i >= static_cast<long>(squares.size())) return nullptr;
    return squares[static_cast<size_t>(i)].Get();
}

void creatorBall::EnableGridColliders() {
    for (auto& r : squares) {
        if (GameObject* s = r.Get())
            if (auto* box = s->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
    }
}

void creatorBall::OffGridColliders() {
    for (auto& r : squares) {
        if (GameObject* s = r.Get())
            if (auto* box = s->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    }
}

void creatorBall::GetColorsInGame() {
    colorsInGame.clear();
    creatorBall* builder = Instance.Get();
    if (!builder) return;
    int key = 0;
    for (auto& r : builder->CreatedBalls) {
        // Balls destroyed since they were listed read as null and are passed over.
        BoardBall* b = r.Get();
        if (!b) continue;
        const std::string& tag = b->gameObject().tag;
        // These tags must not reach the launcher as colours; the value test below drops whatever
        // lies beyond the plain range.
        if (tag == Tag::CenterBall || tag == Tag::Empty || tag == Tag::Ball || tag == Tag::Water ||
            tag == Tag::Fire || tag == Tag::Plus3)
            continue;
        int value = BallColorFromName(tag);
        if (value == 0 || value > Code(BallColor::random)) continue;
        bool known = false;
        for (auto& [k, c] : colorsInGame) known = known || static_cast<int>(c) == value;
        // Numbered without gaps, as the draw in createBall requires.
        if (!known) colorsInGame[key++] = static_cast<BallColor>(value);
    }
}

// The aim preview found nothing: no predicted slot, and the landing marker out of sight.
void creatorBall::ResetScan() {
    targetBall = nullptr;
    if (GameObject* gps = ballGPS.Get()) gps->transform().SetPosition({-999, -999, 0});
}

void creatorBall::connectNearBallsGlobal() {
    for (GameObject* o : engine::Scene::Get().AllObjects()) {
        // The layer test leaves out the launcher's waiting ball, which is on LauncherBall.
        if (o->layer() != Layer::Ball || !o->activeInHierarchy() || !o->GetComponent<ColorBallScript>())
            continue;
        if (BoardBall* b = o->GetComponent<BoardBall>()) b->connectNearBalls();
    }
}

engine::Sequence creatorBall::getBallsForMesh() {
    uint32_t ballMask = Layer::Mask(Layer::Ball);
    for (GameObject* slot : GameObject::FindGameObjectsWithTag(Tag::Mesh)) {
        Grid* g = slot->GetComponent<Grid>();
        if (!g) continue;
        for (engine::Collider2D* c :
             engine::Physics2D::OverlapCircleAll(slot->transform().position().xy(), 0.2f, ballMask)) {
            BoardBall* b = c->gameObject().GetComponent<BoardBall>();
            // A ball that already has a slot is passed over, so where two slots both reach it, the
            // first one keeps it.
            if (!b || b->grid) continue;
            g->busy = &b->gameObject();
            b->grid = g;
        }
    }
    co_await engine::WaitForSeconds(0.5f);
}

void creatorBall::ShowLightVEffect(Vec3 position) {
    // Takes the first inactive effect, so an effect must be deactivated again before it can be
    // reused. With all of them active, the call shows nothing.
    for (auto& r : lights) {
        GameObject* l = r.Get();
        if (!l || l->activeSelf()) continue;
        l->SetActive(true);
        l->transform().SetPosition(position);
        engine::ParticleSystem::PlayAll(*l);
        return;
    }
}

void creatorBall::CheckDestroyBall() {
    ballDestroy = BallDestroyType::Destroy;
    // A further call within the half second starts the countdown afresh.
    elapsedTime = 0.5f;
}

// --- balls -----------------------------------------------------------------------------------

std::string creatorBall::GetTag(int kind) {
    return std::string(BallColorName(ColorBallScript::ConvertColor(kind)));
}

void creatorBall::LoadMap(const std::array<int, 770>& pMap) {
    map = pMap;
    bool rounded = LevelData::mode == ModeGame::Rounded;
    bool vertical = LevelData::mode == ModeGame::Vertical;
    for (int r = 0; r < rows; ++r) {
        BallRow row;
        for (int c = 0; c < columns; ++c) {
            // Above 0 is a ball kind; 0 is an empty cell, which gets a target star in the top row
            // of a Vertical level; anything lower is skipped.
            int k = pMap[static_cast<size_t>(c + columns * r)];
            if (k > 0) {
                // A wheel sits six slot rows lower, so map row 4 lands on slot row 10, the row of
                // the pivot. The ball's own row stays the map's.
                GameObject* slot = GetSquare(rounded ? r + 6 : r, c);
                if (!slot) continue;
                Vec3 p = slot->transform().position();
                GameObject* o = createBall(p.x, p.y, p.z, k, false, r);
                if (!o) continue;
                if (BoardBall* b = o->GetComponent<BoardBall>()) {
                    b->row = r;
                    row.ballCol.emplace_back(b);
                }
            } else if (k == 0 && r == 0 && vertical) {
                if (GameObject* slot = GetSquare(0, c)) {
                    Vec3 p = slot->transform().position();
                    InstantiateTargetStar(p.x, p.y, p.z);
                }
            }
        }
        // Added even when it is empty, so the rows keep the order of the map.
        ballRows.push_back(std::move(row));
    }
}

GameObject* creatorBall::createBall(float x, float y, float z, int color, bool newball, int row) {
    (void)z;
    auto randomOf = [](const std::map<int, BallColor>& set, int fallback) {
        if (set.empty()) return fallback;
        // The draw is a key, not a position, which works because both colour sets number their
        // keys from 0. An empty set gives back the fallback.
        auto it = set.find(engine::Random::Range(0, static_cast<int>(set.size())));
        return it == set.end() ? fallback : static_cast<int>(it->second);
    };
    if (color == static_cast<int>(BallColor::random)) color = randomOf(LevelData::colorsDict, color);
    bool playing = PlayHost::Status() == GameState::Playing;
    // For a launcher ball the given colour is only a fallback. In play the draw is from the
    // colours still on the board, counted afresh each time, so a colour that is gone is not
    // offered; outside play it is from the level's own set.
    if (newball) {
        if (!playing) {
            color = randomOf(LevelData::colorsDict, color);
        } else {
            GetColorsInGame();
            color = randomOf(colorsInGame, color);
        }
    }
    BallMeshRegister* factory = BallMeshRegister::instance.Get();
    BoardBall* b = factory ? factory->GetBall() : nullptr;
    if (!b) return nullptr;
    GameObject& o = b->gameObject();
    // The depth comes from the factory's template and not from the z passed in.
    float templateZ = 0;
    if (GameObject* t = factory->box.Get()) templateZ = t->transform().position().z;
    o.transform().SetPosition({x, y, templateZ});
    if (auto* kind = o.GetComponent<ColorBallScript>()) kind->SetColor(color);
    if (Meshes) o.transform().SetParent(&Meshes->transform());
    o.tag = GetTag(color);
    if (GameObject* gps = ballGPS.Get()) gps->transform().SetLocalScale(o.transform().localScale());

    if (newball) {
        o.SetLayer(Layer::LauncherBall);
        // Moved from the board's parent to the camera. With no gravity and its circle collider
        // off, the ball waits without falling or being hit.
        if (engine::Camera* cam = engine::Camera::main()) o.transform().SetParent(&cam->transform());
        auto* body = o.GetComponent<engine::Rigidbody2D>();
        if (!body) body = o.AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0);
        b->launched = false;
        if (auto* circle = o.GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(false);
        if (playing) {
            if (auto* a = o.GetComponent<engine::Animation>()) {
                if (!a->playAutomatically.empty())
                    a->Play(a->playAutomatically);
                else if (!a->clips.empty())
                    a->Play(a->clips.front().name);
            }
        }
    } else {
        // Only the top row of a Vertical level holds targets, which is why createRow passes row 1.
        if (row == 0 && LevelData::mode == ModeGame::Vertical) b->isTarget = true;
        // The centre ball goes to the front of the list whenever it is made; other balls follow in
        // the order of their making.
        if (color == static_cast<int>(BallColor::centerball))
            CreatedBalls.insert(CreatedBalls.begin(), engine::Ref<BoardBall>(b));
        else
            CreatedBalls.emplace_back(b);
        if (auto* box = o.GetComponent<engine::BoxCollider2D>()) box->SetOffset({0, 0});
        if (o.tag == Tag::CenterBall) {
            if (auto* circle = o.GetComponent<engine::CircleCollider2D>()) {
                circle->SetRadius(0.3f);
                circle->SetEnabled(true);
            }
        }
    }
    // The BoardBall component runs only on launcher balls; on board balls it is switched off.
    b->SetEnabled(newball);
    return &o;
}

void creatorBall::InstantiateTargetStar(float x, float y, float z) {
    (void)y;
    engine::TemplateRef star(kTargetStar);
    GameObject* s = engine::Instantiate(star, Vec3{x, 4.7f, z}, engine::Quat::Identity());
    if (!s) return;
    Vec3 p = s->transform().localPosition();
    // This local height replaces the 4.7 given above; only x and z are kept from the creation.
    s->transform().SetLocalPosition({p.x, 6.f, p.z});
}

// --- scrolling -----------------------------------------------------------------------------------

float creatorBall::ScrollTargetY() const {
    // The row that counts when no ball is left. Rows number downwards, so the largest is the
    // lowest ball.
    float b = -22;
    for (const auto& r : CreatedBalls) {
        if (const BoardBall* x = r.Get()) b = std::max(b, static_cast<float>(x->row));
    }
    BallMeshRegister* factory = BallMeshRegister::instance.Get();
    float w = ScreenShape::BoardWidth();
    if (!factory || w <= 0 || !std::isfinite(limitLine)) return 0;
    // Rows that fit between the lowest ball and the launcher on this screen's shape: 4 on 16:9,
    // 5 on 19.5:9 and on anything narrower, 3 on 4:3 and on anything wider.
    float k = std::floor(static_cast<float>(engine::Screen::height()) / w * 2.5f);
    float s = factory->scaleBall;
    float f = std::floor(s * 10);
    // Each row further down lifts the board by one ball scale. With scale 0.5, f is 5; with
    // ballDistance 8, k 4 and the lowest ball in row 20, the height is 10 - 0.5 * (8 + 4 - 2 - 5)
    // = 7.5. The first operand is the lowest height allowed, so a nearly empty board does not sink
    // past it.
    return std::max(limitLine - 6.33f, s * b - s * (ballDistance + k - 2 - f));
}

engine::Sequence creatorBall::MoveLevel() {
    // The wait comes before ScrollTargetY is called, so balls that go or come during that second
    // are counted.
    if (moveBegin) co_await engine::WaitForSeconds(1);
    moveBegin = true;
    if (LevelData::mode == ModeGame::Rounded) co_return;
    co_await MoveMeshesTo({0, ScrollTargetY(), 0}, true);
}

void creatorBall::MoveLevelDown() {
    StartCoroutine(MoveLevel());
}

engine::Sequence creatorBall::MoveMeshesTo(Vec3 target, bool /*inGame*/) {
    // Held as a Ref and fetched anew each frame, because the object can be destroyed while the
    // coroutine waits.
    engine::Ref<GameObject> meshes = GameObject::Find(ObjectName::Meshes);
    if (!meshes) co_return;
    Vec3 start = meshes->transform().position();
    // The target's x is ignored, so the board moves only in y and z, and never above 45.
    Vec3 to{start.x, std::min(target.y, 45.f), target.z};
    float startTime = engine::Time::time();
    // The pace slows as the glide goes on, so any distance takes about 1.8 s.
    float speed = 0.6f;
    float covered = 0;
    do {
        // After t seconds the divisor is 0.6 + t / 1.5, and "covered" is t over that, a share of
        // the way and not a distance. It reaches 1 when t / 3 = 0.6, at 1.8 s. The last pass
        // clamps it to 1, so the glide ends exactly on the target.
        speed += engine::Time::deltaTime() / 1.5f;
        covered = (engine::Time::time() - startTime) / speed;
        GameObject* m = meshes.Get();
        if (!m) co_return;
        m->transform().SetPosition(start + (to - start) * std::clamp(covered, 0.f, 1.f));
        co_await engine::WaitEndOfFrame();
    } while (covered < 1);
}

// Fills slot row j with random colours from the level's set. Row 1 is passed whatever j is, so
// none of these balls becomes a target.
void creatorBall::createRow(int j) {
    for (int c = 0; c < columns; ++c) {
        GameObject* slot = GetSquare(j, c);
        if (!slot) continue;
        Vec3 p = slot->transform().position();
        createBall(p.x, p.y, p.z, static_cast<int>(BallColor::random), false, 1);
    }
}

// --- creatures -------------------------------------------------------------------------------------

void creatorBall::ShowBugs() {
    CreateBug({-10, -3, 0});
    CreateBug({10, -3, 0});
}

void creatorBall::CreateBug(Vec3 position, int /*value*/) {
    GameObject* places = GameObject::Find(ObjectName::BugPlaces);
    if (!places || !bugTemplate) return;
    // A place with a child is taken. The bug is hung on its place below, so the next call cannot
    // pick the same one; with no place left, no bug is made.
    std::vector<engine::Transform*> free;
    for (int i = 0; i < places->transform().childCount(); ++i) {
        engine::Transform* place = places->transform().GetChild(i);
        if (place->childCount() == 0) free.push_back(place);
    }
    if (free.empty()) return;
    // Creatures draw from a stream of their own, so they shift neither the balls nor the effects.
    engine::Random::CreaturesScope creatures;
    GameObject* made = engine::Instantiate(bugTemplate, position, engine::Quat::Identity());
    engine::Transform* place =
        free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    made->transform().SetParent(place);
    if (Bug* bug = made->GetComponent<Bug>()) {
        Vec3 p = place->position();
        bug->target = {p.x, p.y};
        // Not to be hit on its way in.
        if (auto* c = bug->ccd.Get()) c->SetEnabled(false);
    }
}

void creatorBall::BugFlyToNewPlace(Bug& bug) {
    engine::Random::CreaturesScope creatures;
    // Only the target changes. The bug remains a child of the place CreateBug gave it, so that
    // place still counts as taken.
    bug.target = {engine::Random::Range(-2.68f, 2.68f), engine::Random::Range(-4.88f, 4.88f)};
}

// Our choice of moments: the baby pandas of an Animals level drop from beside the target display
// when it starts and hop whenever a freed character lands; elsewhere they only idle.
void creatorBall::StartBabyPandas() {
    if (LevelData::mode != ModeGame::Animals) {
        for (const engine::Ref<BabyPanda>& r : BabyPandas) {
            BabyPanda* b = r.Get();
            if (!b) continue;
            for (const char* wrap : {"Leaf", "Body"}) {
                if (engine::Transform* c = b->transform().Find(wrap)) engine::Destroy(&c->gameObject());
            }
        }
        // Index 2 is the idle animation.
        PlayBabyAnimations(2);
        return;
    }
    for (const engine::Ref<BabyPanda>& r : BabyPandas) {
        BabyPanda* b = r.Get();
        if (!b) continue;
        Vec3 p = b->transform().position();
        b->transform().SetPosition({p.x, 3.4f, p.z});
        b->DropBaby(0);
    }
    CharacterFall::onLanded.Add(
        [this] {
            // The list is walked at each landing, so pandas destroyed in the meantime are passed
            // over.
            for (const engine::Ref<BabyPanda>& r : BabyPandas) {
                if (BabyPanda* b = r.Get()) b->DropBaby(1);
            }
        },
        this);
}

// 0 plays the win, 1 the loss and 2 the idle animation; any other index does nothing.
void creatorBall::PlayBabyAnimations(int index) {
    for (const engine::Ref<BabyPanda>& r : BabyPandas) {
        BabyPanda* b = r.Get();
        if (!b) continue;
        if (index == 0)
            b->PlayAnimWin();
        else if (index == 1)
            b->PlayAnimLose();
        else if (index == 2)
            b->PlayAnimNormal();
    }
}

engine::Sequence creatorBall::RunPandaAnimation() {
    co_await engine::WaitForSeconds(1);
    // Goes by index and reads the size anew each turn, since the list may change during the waits
    // and an iterator would not survive that. The short wait staggers the animations, so the
    // pandas do not move in step.
    for (size_t i = 0; i < Pandas.size(); ++i) {
        if (PandaAnimation* p = Pandas[i].Get()) p->Anim();
        co_await engine::WaitForSeconds(0.02f);
    }
}
