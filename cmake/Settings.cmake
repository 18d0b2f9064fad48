# What a publisher sets for their own build, with cmake -D. They end up in build_settings.h.

set(VELMORA_DONATION_PLATFORM "Tip Jar" CACHE STRING "The donation platform's name, as shown")
set(VELMORA_MAKER_PAGE "https://example.org/velmora" CACHE STRING "The maker's page there")
set(VELMORA_OTHER_APP_PAGE "https://example.org/store/other-app"
    CACHE STRING "The store page of the maker's other app")
set(VELMORA_UPDATE_PAGE "https://example.org/velmora"
    CACHE STRING "The page named where a story ends for now")
set(VELMORA_PARTNER_APP_PAGE "https://example.org/store/partner-app"
    CACHE STRING "Where the second promotion leads")
set(VELMORA_PARTNER_OFFER_PAGE "https://example.org/offer"
    CACHE STRING "Where the third promotion leads")
set(VELMORA_AD_KEYWORD "story-game" CACHE STRING "The keyword of every advertisement request")

set(default_unit_ids)
foreach(kind money jutsu bank)
  foreach(tier default 1 2 4 6 8 10)
    list(APPEND default_unit_ids "velmora/${kind}_${tier}")
  endforeach()
endforeach()
set(VELMORA_AD_UNIT_IDS "${default_unit_ids}" CACHE STRING
    "21 advertisement unit ids: money, jutsu, bank, each in the tiers default, 1, 2, 4, 6, 8, 10")

set(unit_ids ${VELMORA_AD_UNIT_IDS})
list(REMOVE_DUPLICATES unit_ids)
list(LENGTH unit_ids unit_id_count)
if(NOT unit_id_count EQUAL 21)
  message(FATAL_ERROR "VELMORA_AD_UNIT_IDS needs 21 different ids, not ${unit_id_count}")
endif()
list(TRANSFORM unit_ids REPLACE "(.+)" "R\"setting(\\1)setting\"")
list(JOIN unit_ids ", " ad_unit_id_literals)

configure_file(src/app/build_settings.h.in generated/build_settings.h @ONLY)
