/*
 * Defines the cast of the dialogues as compile-time constants, each made of an id, a look number
 * and a name for the supported languages. Further looks of a person are derived with InLook from
 * the base constant, which therefore has to be defined first. ByAlphabet serves names that need
 * just a Cyrillic and a Latin spelling, while translated titles list their five languages. Being
 * constexpr, the actors are ready before a quest file builds its Dialogue constants at start-up.
 */
#pragma once

#include "fight/rivals.h"
#include "story/dialogue.h"

namespace velmora {

// The playable characters.
inline constexpr Actor kTavor{"tavor", 1, ByAlphabet("Тавор Халлорн", "Tavor Hallorn")};
inline constexpr Actor kBelvin{"belvin", 1, ByAlphabet("Бельвин Коррат", "Belvin Corrath")};
// InLook(2) asks for the same person with another look number; kBelvin itself is written with 1.
// Deriving the actor keeps the id and both spellings of the name in one place.
inline constexpr Actor kYoungBelvin = kBelvin.InLook(2);
inline constexpr Actor kMirela{"mirela", 1, ByAlphabet("Мирела Линделл", "Mirela Lindell")};
inline constexpr Actor kDorvan{"dorvan", 1, ByAlphabet("Дорван Весмарк", "Dorvan Wesmark")};
inline constexpr Actor kYoungDorvan = kDorvan.InLook(2);
inline constexpr Actor kCaptainDorvan = kDorvan.InLook(3);
inline constexpr Actor kFeldor{"feldor", 1, ByAlphabet("Фельдор Харровинд", "Feldor Harrowind")};
/// Garrow goes by his own name only as a boy; in the organisation he is Nilo.
inline constexpr Actor kYoungGarrow{"garrow", 2, ByAlphabet("Гарров Коррат", "Garrow Corrath")};
// Shares the id "garrow" with kYoungGarrow but not the name. This is why the boy is written out in
// full: kNilo.InLook(2) would leave him with the name Nilo. Look 2 of this id belongs to the boy.
inline constexpr Actor kNilo{"garrow", 1, ByAlphabet("Нило", "Nilo")};
inline constexpr Actor kUnhoodedNilo = kNilo.InLook(3);
inline constexpr Actor kVoskar{"voskar", 1, ByAlphabet("Воскар Коррат", "Voskar Corrath")};
inline constexpr Actor kYoungVoskar = kVoskar.InLook(2);
inline constexpr Actor kThulbor{"thulbor", 1, ByAlphabet("Тулбор Тарнвелл", "Thulbor Tarnwell")};
inline constexpr Actor kMarshThulbor = kThulbor.InLook(2);

// The village and its outskirts.
inline constexpr Actor kPrelan{
    "prelan",
    1,
    {"Третий Прелан", "The Third Prelan", "The Third Prelan", "Tercer Prelan", "Troisième Prelan"}};
inline constexpr Actor kYoungerPrelan = kPrelan.InLook(2);
inline constexpr Actor kJessivar{"jessivar", 1,
                                 ByAlphabet("Джессивар Бранног", "Jessivar Brannoch")};
inline constexpr Actor kBadlyDisguisedJessivar = kJessivar.InLook(2);
inline constexpr Actor kWellDisguisedJessivar = kJessivar.InLook(3);
inline constexpr Actor kPombril{"pombril", 1, ByAlphabet("Помбрил Пеллами", "Pombril Pellamy")};
inline constexpr Actor kOrvel{"orvel", 1, ByAlphabet("Орвел Калдер", "Orvel Calder")};
inline constexpr Actor kKasmire{"kasmire", 1, ByAlphabet("Касмир Бранног", "Kasmire Brannoch")};
inline constexpr Actor kYelsa{"yelsa", 1, ByAlphabet("Йелса Данмор", "Yelsa Dunmore")};
inline constexpr Actor kBrugan{"brugan", 1, ByAlphabet("Бруган", "Brugan")};
// The five texts stand by position: Russian, English, Portuguese, Spanish, French.
inline constexpr Actor kSeller{
    "seller", 1, {"Продавец", "Seller", "Vendedor", "Vendedor", "Vendeur"}};
inline constexpr Actor kPella{"pella", 1, ByAlphabet("Пелла Ашгроув", "Pella Ashgrove")};
inline constexpr Actor kDravia{"dravia", 1, ByAlphabet("Дравия Халлорн", "Dravia Hallorn")};
inline constexpr Actor kHobrand{"hobrand", 1, ByAlphabet("Хобранд", "Hobrand")};
inline constexpr Actor kCorvane{"corvane", 1, ByAlphabet("Корвейн Коррат", "Corvane Corrath")};
inline constexpr Actor kEaldric{"ealdric", 1, ByAlphabet("Элдрик Коррат", "Ealdric Corrath")};

// The rivals of the wanted book.
inline constexpr Actor kPelham{"pelham", 1, kPelhamSeries.name};
// The name is read from the series in fight/rivals.h, so a rival is renamed there and the
// dialogues follow.
inline constexpr Actor kTrevik{"trevik", 1, kTrevikSeries.name};
inline constexpr Actor kBrumm{"brumm", 1, kBrummSeries.name};
inline constexpr Actor kBrondel{"brondel", 1, kBrondelSeries.name};
inline constexpr Actor kGrendo{"grendo", 1, kGrendoSeries.name};
inline constexpr Actor kSarvell{"sarvell", 1, ByAlphabet("", "")};  ///< Never speaks.

// The organisation and those who cross it.
inline constexpr Actor kKelth{"kelth", 1, ByAlphabet("Кельт", "Kelth")};
inline constexpr Actor kQuillan{"quillan", 1, ByAlphabet("Квиллан", "Quillan")};
inline constexpr Actor kBarrik{"barrik", 1, ByAlphabet("Баррик Толланд", "Barrik Tolland")};
inline constexpr Actor kVashtel{"vashtel", 1, ByAlphabet("Ваштел", "Vashtel")};
inline constexpr Actor kSelvek{"selvek", 1, ByAlphabet("Сельвек Волмарк", "Selvek Wolmark")};
inline constexpr Actor kOmbric{"ombric", 1, ByAlphabet("Омбрик", "Ombric")};

/// The game's own voice.
inline constexpr Actor kDeveloper{
    "", 1, {"Разработчик", "Developer", "Desenvolvedor", "Elaborador", "Développeur"}};

}  // namespace velmora
