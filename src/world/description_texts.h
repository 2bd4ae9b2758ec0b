// The description of every place, for the place table's rows. Texts shared by several places are
// written once as blocks (A to H); a place that adds lines to a block goes on with the block's line
// numbering. The y of every line is fixed at compile time from its layout.
#pragma once

#include "world/descriptions.h"

#include <array>
#include <concepts>
#include <cstddef>

#include "platform/kamenicky.h"

namespace world::text {

using namespace platform::literals;

// The number of lines is part of the type, so spaced() can size its result and then() can add up
// two lengths at compile time.
template <std::size_t N>
using Texts = std::array<std::string_view, N>;

// Takes nothing but string_view arguments: a plain literal that lacks the _k suffix does not
// compile, so a line cannot slip in without that conversion. The length is counted from the
// arguments.
consteval auto texts(std::same_as<std::string_view> auto... lines) {
    return Texts<sizeof...(lines)>{lines...};
}

// A block followed by lines of the place's own.
template <std::size_t N>
consteval auto then(const Texts<N>& block, std::same_as<std::string_view> auto... extra) {
    // The block's lines keep their numbers and the extra ones follow: four lines of kBlockC and
    // one more give indices 0 to 3 and 4.
    Texts<N + sizeof...(extra)> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = block[i];
    // Standard C++ has no array of length zero, so a call needs at least one extra line; a block
    // without additions goes straight to standard().
    const std::string_view more[] = {extra...};
    for (std::size_t i = 0; i < sizeof...(extra); ++i) out[N + i] = more[i];
    return out;
}

// A block with its line n (counting from 1) worded differently.
template <std::size_t N>
consteval Texts<N> with_line(Texts<N> block, std::size_t n, std::string_view text) {
    // The block comes in by value, so the shared constant keeps its wording. n runs from 1 to N;
    // since this is evaluated at compile time, 0 or N + 1 stops the build instead of writing
    // outside the array.
    block[n - 1] = text;
    return block;
}

// Turns bare lines into drawable ones: line i, counted from 0, gets y = first_y + step * i. Called
// directly for a spacing of its own, as kFamiliarHouse does: its ten lines start at 180 and, 28
// apart, end at 180 + 28 * 9 = 432.
template <std::size_t N>
consteval std::array<DescriptionLine, N> spaced(int first_y, int step, const Texts<N>& lines) {
    std::array<DescriptionLine, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = {static_cast<std::int16_t>(first_y + step * static_cast<int>(i)), lines[i]};
    return out;
}

// Line n at 181 + 31 (n - 1): 181, 212, 243, 274, 305, 336, 367, 398, 429.
template <std::size_t N>
consteval auto standard(const Texts<N>& lines) {
    // Nine lines are the most any text here gives this layout; a tenth would land at 460. Longer
    // texts use a smaller step.
    return spaced(181, 31, lines);
}
// The two long texts that need 25-pixel spacing to fit.
template <std::size_t N>
consteval auto tight(const Texts<N>& lines) {
    // Eleven lines end at 180 + 25 * 10 = 430, about where nine standard lines end; at the
    // standard step the eleventh would lie at 491.
    return spaced(180, 25, lines);
}

// Block A, the city.
// clang-format off
constexpr auto kBlockA = texts(
    "Nacházíš se v Korvelu."_k,
    "Budovy a la babylónská věž,"_k,
    "auta, co se jen stěží vtěsnají"_k,
    "na přeplněnou silnici."_k,
    "Zkrátka Amerika !"_k);
// Two places end the block with a full stop instead.
constexpr auto kBlockAFullStop = with_line(kBlockA, 5, "Zkrátka Amerika."_k);

// Block B, the residential district.
constexpr auto kBlockB = texts(
    "Nacházíš se v Korvelu. Pomalu"_k,
    "opouštíš supermoderní centrum"_k,
    "a dostáváš se do čtvrtí, které"_k,
    "obývají střední vrstvy obyvatelstva."_k,
    "Ačkoli jsou zde sídliště na vysoké"_k,
    "úrovni, hrůzu a fádnost paneláků"_k,
    "asi nepotlačí nic na světě."_k);

// Block C, the highway.
constexpr auto kBlockC = texts(
    "Jedeš po dálnici z Korvelu"_k,
    "na Tallowick."_k,
    "Jednotvárná krajina"_k,
    "tě pomalu uspává."_k);

// Block D, the family land.
constexpr auto kBlockD = texts(
    "Nacházíš se na pozemcích B.,"_k,
    "které leží na absolutní rovině."_k,
    "Jsou opravdu rozlehlé."_k,
    "Pod tebou odpočívá nedozírné"_k,
    "bohatství v podobě vysoce"_k,
    "kvalitní ropy. Tobb však zakázal"_k,
    "tyto zdroje využívat kvůli"_k,
    "své senilní sentimentalitě."_k);

// Block E, the shopping streets.
constexpr auto kBlockE = texts(
    "Nacházíš se v Korvelu."_k,
    "Obchody jsou otevřené 24h denně,"_k,
    "reklama útočí na ubohé zákazníky"_k,
    "s nebývalou tvrdostí."_k);

// Block F, the crowd.
constexpr auto kBlockF = texts(
    "Nacházíš se v Korvelu."_k,
    "Kolem tebe se neustále valí"_k,
    "masy pospíchajících lidí,"_k,
    "kteří jako zhypnotizováni"_k,
    "kráčí v rytmu svých vteřinovek,"_k,
    "plně oddáni dennímu stereotypu."_k,
    "Nikdy se nezastaví."_k);

// Block G, the side street.
constexpr auto kBlockG = texts(
    "Nacházíš se v Korvelu."_k,
    "Sešel jsi z hlavní třídy"_k,
    "do vedlejší ulice."_k,
    "Konečně místo, kde si můžeš"_k,
    "v klidu oddechnout,"_k,
    "kde nehrozí smrt ušlapáním."_k);

// Block H, the sewer.
constexpr auto kBlockH = texts(
    "Nacházíš se v kanálu."_k,
    "Americké kanály jsou prostornější,"_k,
    "s lepším designem a profesionálním"_k,
    "provedením. Atmosféra se však"_k,
    "neliší od kanálů u nás."_k,
    "Ve stoce totiž neteče ropa,"_k,
    "nýbrž splašky různorodého složení."_k);

// The blocks as whole descriptions.
constexpr auto kCity = standard(kBlockA);
constexpr auto kResidential = standard(kBlockB);
// Four lines, ending at 274. kRanchInSight and kAsleep go on from the same block at 305, so a line
// added to the block moves their own lines down too.
constexpr auto kHighway = standard(kBlockC);
// Eight lines, the last at 398, which leaves room for one more at 429.
constexpr auto kFamilyLand = standard(kBlockD);
// kNewspaperCorner tells much the same in its own line breaks and does not use this block; a
// correction here has to be repeated there.
constexpr auto kCrowd = standard(kBlockF);
// Six lines, ending at 336; kSewerGrate adds a seventh to the same block.
constexpr auto kSideStreet = standard(kBlockG);
// Seven lines, ending at 367; kSewerPassage adds an eighth to the same block.
constexpr auto kSewer = standard(kBlockH);

// Two lines, at 181 and 212; a short text stays at the top of the panel and is not centred
// vertically.
constexpr auto kRanchFront4_2 = standard(texts(
    "Stojíš před hlavní budovou"_k,
    "ranče Tallowick."_k));

// Nine lines, the last at 181 + 31 * 8 = 429: the standard layout is full, so a further line would
// call for a smaller step.
constexpr auto kPool = standard(texts(
    "Prošel jsi zasklenými dveřmi a"_k,
    "nevšiml si, že vedou přímo"_k,
    "do bazénu. Kovbojové jsou tělesně"_k,
    "zdatní, výborně jezdí na koni,"_k,
    "ale plavat umí zřídka kdy."_k,
    "Co se stane s člověkem, který"_k,
    "neumí plavat v hlubokém bazénu?"_k,
    "Správná odpověď: Utopí se !!"_k,
    "Jsi mrtev !!"_k));

// The direction is plain text and not derived from the place's lists: if the way out moves, both
// have to be changed.
constexpr auto kRanchExit = standard(texts(
    "Na severu je východ z budovy."_k));

// Full at nine lines. The last one names the exit in the north, so it has to agree with the ways
// the place offers.
constexpr auto kWidow = standard(texts(
    "U stropu visí Orlaine."_k,
    "Když se B. dozvěděli o T.K. smrti,"_k,
    "chtěla Orlaine okamžitě opustit"_k,
    "dům i s dědictvím. B. však dbají"_k,
    "na rodinnou pověst ,a tak"_k,
    "zinscenovali sebevraždu."_k,
    "Vdova nevydrží bolest nad ztrátou"_k,
    "manžela a oběsí se. Jak dojemné!!"_k,
    "Na severu je východ z domu."_k));

// Six lines, ending at 336. The last names the objects in the room, which the text alone does not
// make usable.
constexpr auto kSecretaryFlat = standard(texts(
    "Prošel jsi dveřmi se zlatou"_k,
    "jmenovkou, Edna Kulová."_k,
    "Byt bývalé sekretářky B.Oil"_k,
    "je zařízen jednoduše a účelně,"_k,
    "důrazem na dobrý vkus majitelky."_k,
    "Vidíš odpadkový koš a pohovku."_k));

// Four lines, the last at 274. The burning is not told here; every_pass reacts to it by the
// place's event and the ranch_burned flag.
constexpr auto kOilWell = standard(texts(
    "T.K. samozřejmě i přes zákaz"_k,
    "prováděl zkušební vrty."_k,
    "Právě nad jedním stojíš."_k,
    "Vidíš vrt."_k));

constexpr auto kBarricade = standard(texts(
    "Tiviana vytušila nebezpečí"_k,
    "a zabarikádovala se spolu"_k,
    "s Dufym a Miss Gwenna v pokoji"_k,
    "na západě. Ačkoliv v seriálu"_k,
    "příliš neoslnili, nyní hrají"_k,
    "zděšení a strach"_k,
    "docela věrohodně."_k));

// Line 6 ends with a space on purpose: it shifts the centred line by half a space.
constexpr auto kColaAdvert = tight(texts(
    "Nacházíš se v Korvelu. Obchody"_k,
    "jsou otevřené 24h denně, reklama"_k,
    "útočí na zákazníky s nebývalou"_k,
    "tvrdostí. Právě jsi se seznámil"_k,
    "s nejnovější reklamou na CocaColu."_k,
    "Potencionální zákazník je chycen, "_k,
    "vložen do připravené vany s CC"_k,
    "a 5minut držen pod tímto černým"_k,
    "mokem. Poskytnutá první pomoc a"_k,
    "odborně provedené umělé dýchání"_k,
    "tě zachránilo v poslední chvíli..."_k));

// Block B with a trailing space on its line 3, in 28-pixel spacing.
constexpr auto kFamiliarHouse = spaced(180, 28, then(with_line(kBlockB, 3, "a dostáváš se do čtvrtí, které "_k),
    "Jeden dům je ti odněkud známý."_k,
    "Marně vzpomínáš, kdo v něm"_k,
    "může bydlet...Nachází se na severu."_k));

// A single line at 181; nothing below it is filled by the description itself.
constexpr auto kWenby = standard(texts(
    "Vidíš Wenby."_k));

// Eight lines, ending at 398.
constexpr auto kRanchInside = standard(texts(
    "Nacházíš se na Tallowicku,"_k,
    "v sídle B. Dům je zařízen"_k,
    "ve stylu amerických multimilionářů,"_k,
    "říznutém sentimentálním"_k,
    "konzervatismem, který je vlastní"_k,
    "pro miss Gwenna. Strop, stěny"_k,
    "i podlaha jsou obloženy vzácným"_k,
    "mahagonovým dřevem."_k));

// Five lines, ending at 305.
constexpr auto kRanchStop = standard(texts(
    "Nacházíš se na Tallowicku."_k,
    "Zastavil jsi před hlavní budovou"_k,
    "a vystoupil."_k,
    "Hlavní část tvého úkolu"_k,
    "čeká na své splnění !"_k));

// Four lines, ending at 274. Written out in full, since it shares no block with the other ranch
// texts.
constexpr auto kRanchGate = standard(texts(
    "Projel jsi bránou"_k,
    "s nápisem Tallowick."_k,
    "Nacházíš v samé jámě lvové,"_k,
    "v rodinném sídle B."_k));

// The added line is number 5, at 181 + 31 * 4 = 305, directly below the block.
constexpr auto kRanchInSight = standard(then(kBlockC,
    "V dálce vidíš Tallowick."_k));

// Eight lines, ending at 398. The entrance in the east is fixed wording, to be kept in step with
// the place's ways.
constexpr auto kOilBuilding = standard(texts(
    "Nacházíš se v Korvelu."_k,
    "Stojíš před budovou Brannok oil."_k,
    "Sídlo T.K., pyšně připomíná"_k,
    "obyčejným smrtelníkům, kdo je"_k,
    "tady pánem a je trnem všem"_k,
    "počestným občanům."_k,
    "Vchod do tohoto domu hrůzy"_k,
    "je na východě."_k));

// Five lines, ending at 305.
constexpr auto kOilSeat = standard(texts(
    "Nacházíš se v sídle B.Oil."_k,
    "Na stěnách visí obrazy"_k,
    "těžních věží,"_k,
    "sekretáře jsou přeplněné"_k,
    "nejrůznějšími dokumenty."_k));

// Five lines, ending at 305. It makes no mention of the red folder, unlike kOfficeShot.
constexpr auto kOffice = standard(texts(
    "Vstoupil jsi do T.K. kanceláře."_k,
    "Vzor všech amerických kapitalistů."_k,
    "\"Kdo tě sem pustil !?\" křičí."_k,
    "Vymýšlí další plány,"_k,
    "jak zlikvidovat své nepřátelé."_k));

// Ten lines, from 180 to 180 + 25 * 9 = 405; at the standard step the tenth would lie at 460. The
// wording presumes that the player carries the red folder, which is the condition draw_place_text
// sets for an office's second description.
constexpr auto kOfficeShot = tight(texts(
    "Vstoupil jsi do T.K. kanceláře."_k,
    "T.K. spatřil červenou složku a"_k,
    "v očích mu šlehl zlověstný záblesk."_k,
    "Jestli k tobě někdy choval jakési"_k,
    "sympatie, pak v tuto chvíli byla"_k,
    "mezi vámi jen čirá nenávist."_k,
    "Rychlostí, která překonala světlo,"_k,
    "vytáhl ze zásuvky svého pracovního"_k,
    "stolu nelegálně drženou zbraň a"_k,
    "vybrázdnil do tebe plný zásobník."_k));

constexpr auto kAsleep = standard(then(kBlockC,
    "Usnul jsi za volantem"_k,
    "a havaroval."_k,
    "Jsi mrtev !!"_k));

// Five lines, ending at 305. The text takes the murder as having happened, so it suits only a game
// in which it has.
constexpr auto kCheckpoint = standard(texts(
    "Policie se dozvěděla o brutální"_k,
    "vraždě T.K. a okamžitě uzavřela"_k,
    "všechny únikové cesty z města."_k,
    "Právě tě zastavila hlídka a"_k,
    "zatkla jako hlavního podezřelého."_k));

// Six lines, ending at 336.
constexpr auto kParkingLot = standard(texts(
    "Nacházíš se na rozlehlém"_k,
    "parkovišti. Američané si potrpí"_k,
    "na své Fordy a Cadilacy,"_k,
    "poslední dobou však vzrůstá"_k,
    "obliba japonských značek."_k,
    "Vidíš mraky aut."_k));

constexpr auto kTampons = standard(then(kBlockE,
    "Nyní ti byly vnucovány"_k,
    "dokonce tampony Tampax..."_k));

// The owner's shot stands apart at y = 310.
constexpr std::array<DescriptionLine, 4> kPrivateLand{{
    {181, "Nevšiml jsi si cedulky Private"_k},
    {212, "a vstoupil na soukromý pozemek."_k},
    {243, "Majitel tě bez výstrahy odstřelil."_k},
    {310, "Jsi mrtev !!"_k},
}};

// Three lines after the four of block E, at 305, 336 and 367.
constexpr auto kShampoo = standard(then(kBlockE,
    "Nějaký chytrák ti nalil na hlavu"_k,
    "vzorek nejnovějšího šampónu,"_k,
    "ale bez vody to jaksi není ono..."_k));

// Four lines, ending at 274.
constexpr auto kPub = standard(texts(
    "Nacházíš se \"U rumového vrtu\"."_k,
    "Korvelští penzisté vzpomínají"_k,
    "na zašlou kovbojskou"_k,
    "a prospektorskou slávu."_k));

// Two lines, at 181 and 212.
constexpr auto kTrampled = standard(texts(
    "Upadl jsi a byl jsi ušlapán."_k,
    "Jsi mrtev !!"_k));

constexpr auto kNewspaperCorner = standard(texts(
    "Nacházíš se v Korvelu."_k,
    "Kolem tebe se neustále valí masy"_k,
    "pospíchajících lidí, kteří jako zhy-"_k,
    "pnotizováni kráčí v rytmu svých"_k,
    "vteřinovek, plně oddáni dennímu"_k,
    "stereotypu. Nikdy se nezastaví."_k,
    "Kdo padne bude ušlapán. Na jihu"_k,
    "se nachází redakce Korvel Times."_k));

// Five lines, ending at 305. The office in the south is named in the text only and has to match
// the map.
constexpr auto kLandOfficeStreet = standard(texts(
    "Nacházíš se v Korvelu."_k,
    "Na jihu stojí pozemkový úřad"_k,
    "Orwina Tasse."_k,
    "Je to velká skleněná budova"_k,
    "se státní vlajkou."_k));

constexpr auto kHamburger = standard(then(kBlockE,
    "Agent fy. Mc Donalds tě div"_k,
    "neudusil hamburgerem s kečupem..."_k));

// Uses the variant of block A that ends in a full stop. Its five lines put the added two at 336
// and 367.
constexpr auto kSinging = standard(then(kBlockAFullStop,
    "Ze severu se ozývá opilý zpěv"_k,
    "a cinkot skleniček."_k));

// Eight lines, ending at 398.
constexpr auto kNewspaperOffice = standard(texts(
    "Jsi v redakci provinčního plátku"_k,
    "Korvel Times. Právě se připravuje"_k,
    "nové číslo. Novináři jsou vděčni"_k,
    "za každou novou informaci."_k,
    "Ve vzduchu visí otázka: \"Hrozí"_k,
    "skutečně zdražení jízdného ?\""_k,
    "Za computerem sedí sám"_k,
    "šéfredaktor."_k));

// Eight lines, ending at 398.
constexpr auto kDoorHandle = standard(texts(
    "Nacházíš se v Korvelu."_k,
    "Vzal jsi za kliku Orwina Tasse,"_k,
    "bohužel právě očekává vzácnou"_k,
    "návštěvu samotného T.K."_k,
    "Důkladně se na ni připravil,"_k,
    "mimo jiné tím, že zavedl do kliky"_k,
    "220V střídavého proudu. Ano,"_k,
    "právě se té kliky držíš. Jsi mrtev!!"_k));

// Eight lines, ending at 398.
constexpr auto kRunOver = standard(texts(
    "Nacházíš se v Korvelu. Vstoupit"_k,
    "v těchto místech do vozovky"_k,
    "bez rozhlédnutí je čirá sebevražda."_k,
    "Ty jsi sice střetnutí s bílým"_k,
    "cadilacem přežil, šetrní Brannokové"_k,
    "ti však neopatřili kvalitní lékařskou"_k,
    "péči a ty jsi mrtvý ve špinavém"_k,
    "špitále na kraji města. Jsi mrtev!!"_k));

constexpr auto kSewerGrate = standard(then(kBlockG,
    "Vidíš odkrytou mříž u kanálu."_k));

// The other place that uses block A with the full stop; the added lines lie at 336 and 367. The
// shop's direction is fixed wording.
constexpr auto kGunShopStreet = standard(then(kBlockAFullStop,
    "Na jihu se nachází obchod"_k,
    "se zbraněmi."_k));

// A single line at 181.
constexpr auto kKiosk = standard(texts(
    "Vidíš trafiku."_k));

// Six lines, ending at 336.
constexpr auto kGunShop = standard(texts(
    "Nacházíš se v obchodě se zbraněmi."_k,
    "Výběr je opravdu široký"_k,
    "a usměvavý prodavač rád poradí."_k,
    "Nemáš sice zbrojní pas, ale"_k,
    "odpovídající finanční částka"_k,
    "však může mnohé vyřešit ..."_k));

constexpr auto kSewerPassage = standard(then(kBlockH,
    "Nevidíš nic zajímavého."_k));

constexpr auto kPunks = standard(texts(
    "Nacházíš se v kanálu."_k,
    "Drogová závislost v USA"_k,
    "je značně rozšířený jev."_k,
    "Pankáči, které jsi právě vyrušil,"_k,
    "se s tebou kamarádsky rozdělili"_k,
    "o svou denní dávku, jež se silou"_k,
    "blížila dávce koňské. Tvé tělo"_k,
    "nyní plave v korvelské stoce."_k,
    "Jsi mrtev !!"_k));

// clang-format on

}  // namespace world::text
