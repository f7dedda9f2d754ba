/*
 * Replaces Hanja and Japanese kana in a KS or Johab line with Hangul, in place. A Hanja is located
 * by its Johab code and turned into an index. The index is looked up in a table of reading runs,
 * whose Johab readings are composed at compile time from UTF-8 Hangul literals; KS text goes
 * through Johab and back. Kana are matched by their KS codes in the hiragana and katakana rows and
 * replaced by the Hangul at the same position. Static assertions check the composition, the run
 * order and the kana rows, so a bad table edit fails to compile.
 */
#include "engine/hanja_kana.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "engine/han_code.h"
#include "engine/han_convert.h"

namespace lumora {
namespace {

// Code point of a three-byte UTF-8 character (every Hangul syllable and kana is one).
constexpr char32_t DecodeUtf8(const char* s) {
  // Takes the low four bits of the first byte and six bits of each continuation byte; for 가, bytes
  // EA B0 80 give A000 + C00 + 0 = AC00. A character of any other UTF-8 length decodes wrongly.
  return char32_t(s[0] & 0x0F) << 12 | char32_t(s[1] & 0x3F) << 6 | char32_t(s[2] & 0x3F);
}

// Johab is compositional: a set top bit, then 5-bit fields for the initial, the medial and the
// final; the medial and final numbering has gaps.
constexpr unsigned ComposeJohab(char32_t syllable) {
  // Maps the 21 medial vowels to their field values, skipping the numbers that the Johab layout
  // leaves out.
  constexpr unsigned char kMedialField[21] = {3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15,
                                              18, 19, 20, 21, 22, 23, 26, 27, 28, 29};
  // Valid only for U+AC00..U+D7A3. Example: 는 is U+B294, so s = 1684, giving initial 2, medial 60
  // % 21 = 18 and final 4; the fields 4, 27 and 5 give 8000 | 1000 | 360 | 5 = 9365.
  const unsigned s = syllable - 0xAC00;
  const unsigned initial = s / 588, medial = s / 28 % 21, final = s % 28;
  // Final numbers above 16 skip one field value, so final 17 becomes 19.
  const unsigned finalField = final <= 16 ? final + 1 : final + 2;
  return 0x8000 | (initial + 2) << 10 | unsigned(kMedialField[medial]) << 5 | finalField;
}
// Checks the composition against three known codes at compile time.
static_assert(ComposeJohab(DecodeUtf8("가")) == 0x8861 && ComposeJohab(DecodeUtf8("는")) == 0x9365 &&
                  ComposeJohab(DecodeUtf8("힣")) == 0xD3BD,
              "Johab composition");

// Each reading covers the Hanja from its first index up to the next run's first index.
struct ReadingRun {
  // The reading as a UTF-8 Hangul syllable.
  const char* reading;
  // Hanja index where this reading starts.
  short firstIndex;
};

// Example: Hanja index 30 lies between 각 (29) and 간 (40), so it reads 각.
constexpr ReadingRun kReadingRuns[] = {
    {"가", 0},    {"각", 29},   {"간", 40},   {"갈", 64},   {"감", 74},   {"갑", 94},   {"강", 100},  {"개", 124},
    {"객", 144},  {"갱", 146},  {"갹", 150},  {"거", 151},  {"건", 168},  {"걸", 180},  {"검", 184},  {"겁", 191},
    {"게", 194},  {"격", 197},  {"견", 204},  {"결", 215},  {"겸", 221},  {"경", 227},  {"계", 272},  {"고", 296},
    {"곡", 335},  {"곤", 342},  {"골", 352},  {"공", 355},  {"곶", 371},  {"과", 372},  {"곽", 384},  {"관", 388},
    {"괄", 405},  {"광", 409},  {"괘", 422},  {"괴", 425},  {"굉", 434},  {"교", 438},  {"구", 463},  {"국", 517},
    {"군", 523},  {"굴", 529},  {"궁", 533},  {"권", 539},  {"궐", 549},  {"궤", 554},  {"귀", 560},  {"규", 566},
    {"균", 581},  {"귤", 588},  {"극", 589},  {"근", 596},  {"글", 611},  {"금", 612},  {"급", 626},  {"긍", 633},
    {"기", 637},  {"긴", 701},  {"길", 702},  {"김", 706},  {"끽", 707},  {"나", 708},  {"낙", 723},  {"난", 731},
    {"날", 740},  {"남", 742},  {"납", 751},  {"낭", 756},  {"내", 763},  {"냉", 769},  {"녀", 770},  {"년", 771},
    {"념", 774},  {"녕", 778},  {"노", 780},  {"녹", 798},  {"논", 804},  {"농", 805},  {"뇌", 812},  {"뇨", 818},
    {"누", 819},  {"눈", 827},  {"눌", 828},  {"뉴", 829},  {"늑", 831},  {"늠", 833},  {"능", 834},  {"니", 840},
    {"닉", 842},  {"다", 844},  {"단", 846},  {"달", 866},  {"담", 871},  {"답", 888},  {"당", 893},  {"대", 904},
    {"댁", 920},  {"덕", 921},  {"도", 923},  {"독", 963},  {"돈", 973},  {"돌", 983},  {"동", 985},  {"두", 1002},
    {"둔", 1013}, {"득", 1019}, {"등", 1020}, {"라", 1029}, {"락", 1038}, {"란", 1047}, {"랄", 1056}, {"람", 1058},
    {"랍", 1068}, {"랑", 1071}, {"래", 1079}, {"랭", 1083}, {"략", 1084}, {"량", 1086}, {"려", 1099}, {"력", 1117},
    {"련", 1124}, {"렬", 1136}, {"렴", 1142}, {"렵", 1147}, {"령", 1148}, {"례", 1166}, {"로", 1171}, {"록", 1189},
    {"론", 1196}, {"롱", 1197}, {"뢰", 1204}, {"료", 1212}, {"룡", 1224}, {"루", 1225}, {"류", 1238}, {"륙", 1252},
    {"륜", 1255}, {"률", 1261}, {"륭", 1265}, {"륵", 1266}, {"름", 1268}, {"릉", 1269}, {"리", 1275}, {"린", 1301},
    {"림", 1310}, {"립", 1315}, {"마", 1319}, {"막", 1327}, {"만", 1333}, {"말", 1352}, {"망", 1359}, {"매", 1371},
    {"맥", 1385}, {"맹", 1390}, {"멱", 1396}, {"면", 1398}, {"멸", 1409}, {"명", 1411}, {"몌", 1426}, {"모", 1427},
    {"목", 1451}, {"몰", 1458}, {"몽", 1460}, {"묘", 1463}, {"무", 1475}, {"묵", 1497}, {"문", 1499}, {"물", 1511},
    {"미", 1514}, {"민", 1533}, {"밀", 1546}, {"박", 1549}, {"반", 1568}, {"발", 1593}, {"방", 1604}, {"배", 1632},
    {"백", 1652}, {"번", 1660}, {"벌", 1670}, {"범", 1674}, {"법", 1683}, {"벽", 1685}, {"변", 1696}, {"별", 1703},
    {"병", 1707}, {"보", 1724}, {"복", 1740}, {"본", 1757}, {"볼", 1758}, {"봉", 1759}, {"부", 1775}, {"북", 1818},
    {"분", 1819}, {"불", 1838}, {"붕", 1843}, {"비", 1849}, {"빈", 1892}, {"빙", 1906}, {"사", 1910}, {"삭", 1970},
    {"산", 1974}, {"살", 1986}, {"삼", 1991}, {"삽", 1999}, {"상", 2003}, {"새", 2034}, {"색", 2037}, {"생", 2042},
    {"서", 2047}, {"석", 2077}, {"선", 2092}, {"설", 2124}, {"섬", 2137}, {"섭", 2145}, {"성", 2149}, {"세", 2167},
    {"소", 2176}, {"속", 2213}, {"손", 2222}, {"솔", 2228}, {"송", 2229}, {"쇄", 2237}, {"쇠", 2242}, {"수", 2244},
    {"숙", 2305}, {"순", 2317}, {"술", 2344}, {"숭", 2348}, {"슬", 2351}, {"습", 2354}, {"승", 2359}, {"시", 2369},
    {"식", 2397}, {"신", 2412}, {"실", 2436}, {"심", 2440}, {"십", 2450}, {"쌍", 2453}, {"씨", 2454}, {"아", 2455},
    {"악", 2473}, {"안", 2487}, {"알", 2497}, {"암", 2501}, {"압", 2509}, {"앙", 2513}, {"애", 2520}, {"액", 2531},
    {"앵", 2538}, {"야", 2542}, {"약", 2553}, {"양", 2562}, {"어", 2593}, {"억", 2603}, {"언", 2608}, {"얼", 2614},
    {"엄", 2616}, {"업", 2622}, {"엔", 2624}, {"여", 2625}, {"역", 2649}, {"연", 2662}, {"열", 2705}, {"염", 2715},
    {"엽", 2730}, {"영", 2734}, {"예", 2774}, {"오", 2798}, {"옥", 2828}, {"온", 2833}, {"올", 2839}, {"옹", 2840},
    {"와", 2849}, {"완", 2857}, {"왈", 2875}, {"왕", 2876}, {"왜", 2881}, {"외", 2885}, {"요", 2890}, {"욕", 2928},
    {"용", 2934}, {"우", 2958}, {"욱", 2990}, {"운", 2999}, {"울", 3012}, {"웅", 3015}, {"원", 3017}, {"월", 3044},
    {"위", 3047}, {"유", 3072}, {"육", 3128}, {"윤", 3135}, {"율", 3148}, {"융", 3153}, {"은", 3158}, {"을", 3165},
    {"음", 3166}, {"읍", 3172}, {"응", 3175}, {"의", 3179}, {"이", 3198}, {"익", 3236}, {"인", 3244}, {"일", 3268},
    {"임", 3277}, {"입", 3288}, {"잉", 3293}, {"자", 3297}, {"작", 3323}, {"잔", 3336}, {"잠", 3341}, {"잡", 3347},
    {"장", 3348}, {"재", 3385}, {"쟁", 3402}, {"저", 3406}, {"적", 3434}, {"전", 3459}, {"절", 3500}, {"점", 3508},
    {"접", 3517}, {"정", 3520}, {"제", 3575}, {"조", 3598}, {"족", 3644}, {"존", 3648}, {"졸", 3650}, {"종", 3653},
    {"좌", 3670}, {"죄", 3675}, {"주", 3676}, {"죽", 3716}, {"준", 3718}, {"줄", 3737}, {"중", 3738}, {"즉", 3742},
    {"즐", 3743}, {"즙", 3744}, {"증", 3747}, {"지", 3758}, {"직", 3792}, {"진", 3797}, {"질", 3832}, {"짐", 3847},
    {"집", 3849}, {"징", 3856}, {"차", 3859}, {"착", 3874}, {"찬", 3881}, {"찰", 3896}, {"참", 3901}, {"창", 3911},
    {"채", 3933}, {"책", 3945}, {"처", 3949}, {"척", 3953}, {"천", 3968}, {"철", 3987}, {"첨", 3997}, {"첩", 4007},
    {"청", 4017}, {"체", 4025}, {"초", 4035}, {"촉", 4062}, {"촌", 4068}, {"총", 4072}, {"촬", 4082}, {"최", 4083},
    {"추", 4086}, {"축", 4109}, {"춘", 4121}, {"출", 4124}, {"충", 4127}, {"췌", 4133}, {"취", 4137}, {"측", 4151},
    {"층", 4156}, {"치", 4157}, {"칙", 4181}, {"친", 4184}, {"칠", 4185}, {"침", 4188}, {"칩", 4197}, {"칭", 4198},
    {"쾌", 4200}, {"타", 4201}, {"탁", 4215}, {"탄", 4231}, {"탈", 4241}, {"탐", 4243}, {"탑", 4247}, {"탕", 4250},
    {"태", 4255}, {"택", 4269}, {"탱", 4272}, {"터", 4273}, {"토", 4274}, {"통", 4278}, {"퇴", 4285}, {"투", 4291},
    {"특", 4297}, {"틈", 4299}, {"파", 4300}, {"판", 4316}, {"팔", 4325}, {"패", 4328}, {"팽", 4339}, {"펙", 4343},
    {"편", 4344}, {"폄", 4354}, {"평", 4355}, {"폐", 4360}, {"포", 4370}, {"폭", 4398}, {"표", 4404}, {"품", 4418},
    {"풍", 4420}, {"피", 4425}, {"필", 4432}, {"핍", 4442}, {"하", 4444}, {"학", 4458}, {"한", 4463}, {"할", 4477},
    {"함", 4479}, {"합", 4491}, {"항", 4498}, {"해", 4515}, {"핵", 4533}, {"행", 4535}, {"향", 4540}, {"허", 4549},
    {"헌", 4553}, {"헐", 4557}, {"험", 4558}, {"혁", 4560}, {"현", 4564}, {"혈", 4585}, {"혐", 4589}, {"협", 4590},
    {"형", 4602}, {"혜", 4622}, {"호", 4631}, {"혹", 4672}, {"혼", 4675}, {"홀", 4681}, {"홍", 4684}, {"화", 4694},
    {"확", 4708}, {"환", 4714}, {"활", 4731}, {"황", 4736}, {"회", 4760}, {"획", 4780}, {"횡", 4782}, {"효", 4785},
    {"후", 4798}, {"훈", 4811}, {"훙", 4821}, {"훤", 4822}, {"훼", 4826}, {"휘", 4829}, {"휴", 4837}, {"휼", 4842},
    {"흉", 4845}, {"흑", 4850}, {"흔", 4851}, {"흘", 4855}, {"흠", 4859}, {"흡", 4862}, {"흥", 4866}, {"희", 4867},
    {"힐", 4887},
};
constexpr int kRunCount = int(std::size(kReadingRuns));
// Guards against a run being added or dropped by accident.
static_assert(kRunCount == 473, "reading runs");

// Johab reading of each run, parallel to kReadingRuns by index, so HanjaReading returns a code
// without decoding UTF-8 at run time.
constexpr std::array<std::uint16_t, kRunCount> kRunReadings = [] {
  std::array<std::uint16_t, kRunCount> johab{};
  for (int i = 0; i < kRunCount; ++i) johab[i] = std::uint16_t(ComposeJohab(DecodeUtf8(kReadingRuns[i].reading)));
  return johab;
}();

// The Hanja order is the reading order: both columns must ascend, or a typo slipped in.
constexpr bool RunsAscend() {
  // The first run must start at 0 and the last must start below kHanjaCount, so every valid index
  // has a run; the upper_bound in HanjaReading relies on the ascending order.
  if (kReadingRuns[0].firstIndex != 0 || kReadingRuns[kRunCount - 1].firstIndex >= kHanjaCount) return false;
  for (int i = 1; i < kRunCount; ++i)
    if (kReadingRuns[i].firstIndex <= kReadingRuns[i - 1].firstIndex || kRunReadings[i] <= kRunReadings[i - 1])
      return false;
  return true;
}
static_assert(RunsAscend(), "reading runs out of order");

// Positions shared by the three tables below.
constexpr int kKanaCount = 90;

// For each position the Hangul that replaces the hiragana and the katakana of that position.
constexpr char kKanaHangul[] =
    "아카가사싸자타다나하바파마야라와이키기시지디치티니히비피미리"
    "우쿠구쿠스즈쯔츠두누후흐부푸프무유루르이에케게세제테데네헤베"
    "페메레오코고소조토도노호보포모요로오아이우에오야유요와쿠쯔응";
// Some kana appear twice with different Hangul, such as さ at 3 and 4 or つ at 36 and 37;
// KanaPosition returns the first match, so in KS lines the second of each pair is never chosen.
constexpr char kHiragana[] =
    "あかがささざただなはばぱまやらわいきぎしじぢちちにひびぴみり"
    "うくぐくすずつつづぬふふぶぷぷむゆるるゐえけげせぜてでねへべ"
    "ぺめれおこごそぞとどのほぼぽもよろをぁぃぅぇぉゃゅょゎくっん";
constexpr char kKatakana[] =
    "アカガササザタダナハバパマヤラワイキギシジヂチチニヒビピミリ"
    "ウクグクスズツツヅヌフフブププムユルルルエケゲセゼテデネヘベ"
    "ペメレオコゴソゾトドノホボポモヨロヲァィゥェォャュョヮクッン";
// Each table must hold exactly 90 three-byte characters plus the NUL.
static_assert(sizeof kKanaHangul == kKanaCount * 3 + 1 && sizeof kHiragana == kKanaCount * 3 + 1 &&
                  sizeof kKatakana == kKanaCount * 3 + 1,
              "kana table");

using KanaCodes = std::array<std::uint16_t, kKanaCount>;

// Johab code of each replacement Hangul, built at compile time.
constexpr KanaCodes KanaHangulJohab() {
  KanaCodes johab{};
  for (int i = 0; i < kKanaCount; ++i) johab[i] = std::uint16_t(ComposeJohab(DecodeUtf8(kKanaHangul + 3 * i)));
  return johab;
}

// A kana row of KS X 1001 holds its Unicode block in order from the second byte A1.
constexpr KanaCodes KanaKsCodes(const char* kana, char32_t firstUnicode, unsigned firstKs) {
  // Example: あ, U+3042, gives AAA1 + 1 = AAA2; ア, U+30A2, gives ABA2.
  KanaCodes ks{};
  for (int i = 0; i < kKanaCount; ++i) ks[i] = std::uint16_t(firstKs + (DecodeUtf8(kana + 3 * i) - firstUnicode));
  return ks;
}

constexpr KanaCodes kKanaHangulJohab = KanaHangulJohab();
constexpr KanaCodes kHiraganaKs = KanaKsCodes(kHiragana, 0x3041, 0xAAA1);
constexpr KanaCodes kKatakanaKs = KanaKsCodes(kKatakana, 0x30A1, 0xABA1);
// Confirms that every kana entry fell inside its KS row, catching a character from outside the
// block.
constexpr bool WithinRow(const KanaCodes& ks, unsigned first, unsigned last) {
  for (const auto code : ks)
    if (code < first || code > last) return false;
  return true;
}
static_assert(WithinRow(kHiraganaKs, 0xAAA1, 0xAAF3) && WithinRow(kKatakanaKs, 0xABA1, 0xABF6), "kana rows");

// Position of a KS kana code, the hiragana first; -1 when it is not in the table.
int KanaPosition(unsigned ks) {
  // Hiragana is searched first; the index within whichever row matches is the shared position.
  for (const KanaCodes* row : {&kHiraganaKs, &kKatakanaKs}) {
    const auto hit = std::find(row->begin(), row->end(), ks);
    if (hit != row->end()) return int(hit - row->begin());
  }
  return -1;
}

// Walks a NUL-terminated line and writes back the non-zero code that `replace` gives for a
// double-byte character; a lead byte just before the NUL ends the walk.
template <typename Replace>
void ReplacePairs(unsigned char* text, Replace replace) {
  for (unsigned char* p = text; *p != 0;) {
    if (p[0] < 0x80) {
      ++p;
      continue;
    }
    // A lone lead byte is left as it is.
    if (p[1] == 0) return;
    // A zero from replace leaves the pair untouched; either way, the walk advances two bytes.
    if (const unsigned code = replace(PairCode(p[0], p[1]))) {
      p[0] = static_cast<unsigned char>(code >> 8);
      p[1] = static_cast<unsigned char>(code);
    }
    p += 2;
  }
}

}  // namespace

// Each of the 26 leads E0..F9 holds 188 Hanja: 78 with trails 31..7E, then 110 with trails 91..FE,
// numbered on from 78. Example: E091 gives 91 - 43 = 78, and F9FE gives 25 × 188 + 187 = 4887.
// Trails 7F..90 and those outside give -1.
int HanjaIndex(unsigned johab) {
  const unsigned lead = johab >> 8, trail = johab & 0xFF;
  if (lead < 0xE0 || lead > 0xF9) return -1;
  const int row = int(lead - 0xE0) * 188;
  if (trail >= 0x31 && trail <= 0x7E) return row + int(trail - 0x31);
  if (trail >= 0x91 && trail <= 0xFE) return row + int(trail - 0x43);
  return -1;
}

// upper_bound finds the first run that starts after index, and the run before it holds index;
// since the first run starts at 0, a valid index always has a run before.
unsigned HanjaReading(int index) {
  if (index < 0 || index >= kHanjaCount) return 0;
  const auto next = std::upper_bound(std::begin(kReadingRuns), std::end(kReadingRuns), index,
                                     [](int i, const ReadingRun& run) { return i < run.firstIndex; });
  return kRunReadings[size_t(next - std::begin(kReadingRuns)) - 1];
}

// Acts only on KS and Johab lines. KS pairs are converted to Johab to find the Hanja index, and
// the Johab reading is converted back to KS; if that gives 0, the Hanja stays.
void HanjaToHangul(unsigned char* text, int code) {
  if (code != hcKS && code != hcJohab) return;
  ReplacePairs(text, [code](unsigned pair) -> unsigned {
    const int index = HanjaIndex(code == hcKS ? KsToJohabCode(pair) : pair);
    if (index < 0) return 0;
    const unsigned reading = HanjaReading(index);
    return code == hcKS ? JohabToKsCode(reading) : reading;
  });
}

void KanaToHangul(unsigned char* text, int code) {
  if (code != hcKS && code != hcJohab) return;
  // Only leads AA..AE (KS) or DD..E1 (Johab) reach the linear table search below.
  const unsigned firstLead = code == hcKS ? 0xAA : 0xDD;  // the kana and the rows around them
  ReplacePairs(text, [code, firstLead](unsigned pair) -> unsigned {
    const unsigned lead = pair >> 8;
    if (lead < firstLead || lead > firstLead + 4) return 0;
    // Johab pairs are matched through their KS code, since positions are indexed by KS.
    int position = KanaPosition(code == hcKS ? pair : JohabToKsCode(pair));
    if (position < 0) return 0;
    // KS lines receive the Hangul converted back from its composed Johab code.
    if (code == hcKS) return JohabToKsCode(kKanaHangulJohab[position]);
    // Johab lines give the two positions of つ the other way round (츠 before 쯔).
    if (position == 36 || position == 37) position = 73 - position;
    // Johab lines take the composed code directly.
    return kKanaHangulJohab[position];
  });
}

}  // namespace lumora
