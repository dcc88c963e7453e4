// A moment of the database's clock written in the issuer's zone: the offsets the states' table
// may hold, and moments placed in time by the server's own zone (its daylight saving included).
#include <gtest/gtest.h>

#include "platform/base/datetime.h"
#include "server/fiscal/data_hora_fuso.h"
#include "support/process_time_zone.h"

namespace korva::server {
namespace {

TEST(DataHoraFusoTest, TheOffsetsOfTheStatesTableAreReadAndAnythingElseIsRefused) {
  const struct {
    const char* texto;
    bool aceito;
    int minutos;
  } casos[] = {{"-03:00", true, -180}, {"-0300", true, -180}, {"-3", true, -180},   {"+01:30", true, 90},
               {"-04:00", true, -240}, {"00:00", true, 0},     {"-03:0", false, 0},  {"BRT", false, 0},
               {"", false, 0},         {"-15:00", false, 0},   {"-03:60", false, 0}, {"-03:00 ", false, 0}};
  for (const auto& caso : casos) {
    int minutos = 12345;
    EXPECT_EQ(MinutosDoFuso(caso.texto, minutos), caso.aceito) << caso.texto;
    if (caso.aceito) {
      EXPECT_EQ(minutos, caso.minutos) << caso.texto;
    }
  }
  EXPECT_EQ(TextoDoFuso(-180), "-03:00");
  EXPECT_EQ(TextoDoFuso(90), "+01:30");
  EXPECT_EQ(TextoDoFuso(0), "+00:00");
}

TEST(DataHoraFusoTest, AMomentOfTheServersClockIsWrittenOnTheIssuersWall) {
  const struct {
    const char* servidor;  // the zone the server's clock runs in
    TDateTime momento;     // what the server's clock read
    int fuso;              // the issuer's offset
    const char* esperado;
  } casos[] = {
      {"America/Sao_Paulo", EncodeDateTime(2026, 3, 15, 10, 0, 0), -180, "2026-03-15T10:00:00-03:00"},
      {"UTC", EncodeDateTime(2026, 3, 15, 13, 0, 0), -180, "2026-03-15T10:00:00-03:00"},
      // Past midnight in UTC is still the evening before in Brasília.
      {"UTC", EncodeDateTime(2026, 3, 16, 1, 30, 15), -180, "2026-03-15T22:30:15-03:00"},
      {"UTC", EncodeDateTime(2026, 3, 15, 13, 0, 0), -240, "2026-03-15T09:00:00-04:00"},
      // São Paulo kept summer time until 2019: 12:00 of a January then was 14:00 UTC.
      {"America/Sao_Paulo", EncodeDateTime(2018, 1, 15, 12, 0, 0), -180, "2018-01-15T11:00:00-03:00"},
      {"Asia/Tokyo", EncodeDateTime(2026, 12, 31, 8, 0, 0), -180, "2026-12-30T20:00:00-03:00"},
  };
  for (const auto& caso : casos) {
    test::ProcessTimeZone zona(caso.servidor);
    EXPECT_EQ(DataHoraNoFuso(caso.momento, caso.fuso), caso.esperado) << caso.servidor;
  }
}

}  // namespace
}  // namespace korva::server
