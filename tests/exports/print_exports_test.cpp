// The print entry points of both libraries: the host and the stored configuration call them by
// exact name, so each library must export every name of its table, letter case included.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "support/elf_exports.h"
#include "support/test_paths.h"

namespace korva {
namespace {

const std::set<std::string>& PrintExports() {
  static const std::set<std::string> names = {
      "ex_ImpressaoNotaSaidaVantorra", "ex_impressao_nota_saida_Calvoro",
      "ex_impressao_nota_saida_CalvoroNorte", "ex_impressao_nota_saida_Morvaldi",
      "ex_ImpressaoNotaSaidaMorvaldiNovo", "ex_impressao_nota_saida_Yarbento",
      "ex_impressao_nota_saida_Ferunto", "ex_impressao_nota_saida_Ferunto_continuo",
      "ex_impressao_nota_saida_Ferunto_Gavolta", "ex_impressao_nota_saida_Dravena",
      "ex_impressao_nota_saida_Ferunto_Fembara", "ex_impressao_nota_saida_Ferunto_Eslorio",
      "ex_impressao_nota_saida_Grelano", "ex_impressao_nota_saida_Grelanocp",
      "ex_impressao_nota_saida_Hestavo", "ex_impressao_nota_saida_Jorvesta", "ex_ImpressaoNotaSaidaZelvia",
      "ex_impressao_nota_saida_Abrunel", "ex_impressao_nota_saida_Nervalense",
      "ex_impressao_nota_saida_Cestrin", "ex_impressao_nota_saida_Olmatra", "ex_impressao_nota_saida_Pertuna",
      "ex_impressao_nota_saida_Lumarte", "ex_impressao_nota_saida_avulsa_servico_Tovarelos",
      "ex_impressao_duplicata_Brivanti", "ex_impressao_duplicata_Morvaldi",
      "ex_impressao_duplicata_Nervalense", "ex_impressao_duplicata_Olmatra", "ex_impressao_duplicata_Lumarte",
      "ex_impressao_boleto_Lumarte", "ex_imprime_boletos_nota_saida_banco_do_brasil",
      "ex_imprime_boletos_nota_saida_bradesco", "ex_imprime_boletos_nota_saida_credinosp",
      "ex_imprime_boletos_nota_saida_real", "ex_ImpressaoNotaAvulsaVantorra",
      "ex_impressao_nota_avulsa_Lormeda", "ex_impressao_nota_avulsa_Wesmora",
      "ex_impressao_nota_avulsa_Calvoro", "ex_impressao_nota_avulsa_CalvoroNorte",
      "ex_ImpressaoNotaAvulsaTovarelosUlvessa", "ex_impressao_nota_avulsa_Brivanti",
      "ex_impressao_nota_avulsa_Morvaldi", "ex_ImpressaoNotaAvulsaMorvaldiNovo",
      "ex_impressao_nota_avulsa_Yarbento", "ex_impressao_nota_avulsa_Ferunto",
      "ex_impressao_nota_avulsa_Ferunto_continuo", "ex_impressao_nota_avulsa_Ferunto_Gavolta",
      "ex_impressao_nota_avulsa_Ferunto_Dravena", "ex_impressao_nota_avulsa_Ferunto_Fembara",
      "ex_impressao_nota_avulsa_Ferunto_Eslorio", "ex_impressao_nota_avulsa_Grelano",
      "ex_impressao_nota_avulsa_Grelanocp", "ex_impressao_nota_avulsa_Hestavo",
      "ex_impressao_nota_avulsa_Jorvesta", "ex_ImpressaoNotaAvulsaZelvia", "ex_impressao_nota_avulsa_Abrunel",
      "ex_impressao_nota_avulsa_Cestrin", "ex_impressao_nota_avulsa_Xelmira",
      "ex_impressao_nota_avulsa_Olmatra", "ex_impressao_nota_avulsa_Pertuna",
      "ex_impressao_nota_avulsa_Lumarte", "ex_ImpressaoNotaDevolucaoVantorra",
      "ex_impressao_nota_devolucao_CalvoroNorte", "ex_impressao_nota_devolucao_Morvaldi",
      "ex_ImpressaoNotaDevolucaoMorvaldiNovo", "ex_impressao_nota_devolucao_Yarbento",
      "ex_impressao_nota_devolucao_Ferunto", "ex_impressao_nota_devolucao_Ferunto_continuo",
      "ex_impressao_nota_devolucao_Ferunto_Gavolta", "ex_impressao_nota_devolucao_Ferunto_Dravena",
      "ex_impressao_nota_devolucao_Ferunto_Fembrai", "ex_impressao_nota_devolucao_Ferunto_Eslorio",
      "ex_impressao_nota_devolucao_Grelano", "ex_impressao_nota_devolucao_Grelanocp",
      "ex_impressao_nota_devolucao_Hestavo", "ex_impressao_nota_devolucao_Jorvesta",
      "ex_ImpressaoNotaDevolucaoZelvia", "ex_impressao_nota_devolucao_Abrunel",
      "ex_impressao_nota_devolucao_Cestrine", "ex_impressao_nota_devolucao_Olmatra",
      "ex_impressao_nota_devolucao_Lumarte", "ex_impressao_certificado_sanitario_Calvoro",
      "ex_impressao_certificado_sanitario_CalvoroNorte", "ex_impressao_certificado_sanitario_Brivanti",
      "ex_impressao_certificado_sanitario_Dalmoro", "ex_impressao_certificado_sanitario_Ferunto",
      "ex_impressao_certificado_sanitario_Ferunto_Dravena",
      "ex_impressao_certificado_sanitario_Ferunto_Eslorio", "ex_ImpressaoCertificadoSanitarioFeruntoHelvaro",
      "ex_impressao_certificado_sanitario_Grelano", "ex_impressao_certificado_sanitario_Jorvesta",
      "ex_impressao_certificado_sanitario_Kelbano", "ex_impressao_certificado_sanitario_Quendara",
      "ex_impressao_certificado_sanitario_Lumarte", "ex_impressao_certificado_sanitario_istrano",
      "ex_impressao_certificado_sanitario_avulso_Jolvena", "ex_impressao_certificado_sanitario_kastrelo",
      "ex_impressao_guia_transito_Calvoro", "ex_impressao_guia_transito_Tovarelo",
      "ex_ImpressaoGuiaTransitoDalMoro", "ex_impressao_guia_transito_Ferunto",
      "ex_impressao_guia_transito_Ferunto_Dravena", "ex_ImpressaoGuiaTransitoFeruntoHelvaro",
      "ex_impressao_guia_transito_Ismerto", "ex_impressaoGuiaTransitoRavolto",
      "ex_impressao_guia_transito_Ravolto_Selmira", "ex_impressao_guia_transito_Helvaro",
      "ex_impressao_guia_transito_Quendara", "ex_impressao_guia_transito_istrano",
      "ex_impressao_guia_transito_avulso_Jolvena", "ex_impressao_guia_transito_kastrelo",
  };
  return names;
}

bool IsPrintEntryPoint(const std::string& name) {
  for (const char* prefix : {"ex_impressao", "ex_Impressao", "ex_imprime"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

TEST(FaturelPrintExports, TheLibraryExportsExactlyItsPrintTable) {
  ASSERT_EQ(PrintExports().size(), 111U);
  std::set<std::string> exported;
  for (const auto& name : test::ExportedFunctions(test::FaturelLibrary()))
    if (IsPrintEntryPoint(name)) exported.insert(name);

  std::set<std::string> missing;
  std::set_difference(PrintExports().begin(), PrintExports().end(), exported.begin(), exported.end(),
                      std::inserter(missing, missing.end()));
  std::set<std::string> unexpected;
  std::set_difference(exported.begin(), exported.end(), PrintExports().begin(), PrintExports().end(),
                      std::inserter(unexpected, unexpected.end()));
  for (const auto& name : missing) ADD_FAILURE() << "não exportada: " << name;
  for (const auto& name : unexpected) ADD_FAILURE() << "exportada fora da tabela: " << name;
  EXPECT_EQ(exported.size(), 111U);
}

// Notarel's certificate and transit-guide exports; other installations' names for the same layouts
// (configured before these) may stand beside them.
TEST(NotarelPrintExports, TheLibraryExportsEveryNameOfItsPrintTable) {
  const std::set<std::string> table = {
      "ex_impressao_certificado_sanitario_avulso_Brivanti", "ex_impressao_certificado_sanitario_Calvoro",
      "ex_impressao_certificado_sanitario_CalvoroNorte", "ex_impressao_certificado_sanitario_Brivanti",
      "ex_impressao_certificado_sanitario_Dalmoro", "ex_impressao_certificado_sanitario_Ferunto",
      "ex_impressao_certificado_sanitario_Ferunto_Dravena",
      "ex_impressao_certificado_sanitario_Ferunto_Eslorio", "ex_ImpressaoCertificadoSanitarioFeruntoHelvaro",
      "ex_impressao_certificado_sanitario_Grelano", "ex_impressao_certificado_sanitario_grelano_vintara",
      "ex_impressao_certificado_sanitario_Jorvesta", "ex_impressao_certificado_sanitario_Kelbano",
      "ex_impressao_certificado_sanitario_Quendara", "ex_impressao_certificado_sanitario_Pertuna",
      "ex_impressao_certificado_sanitario_Lumarte", "ex_impressao_certificado_sanitario_Jolvena",
      "ex_impressao_certificado_sanitario_kastrelo", "ex_impressao_guia_transito_avulso_Brivanti",
      "ex_impressao_guia_transito_Calvoro", "ex_impressao_guia_transito_CalvoroNorte",
      "ex_impressao_guia_transito_Tovarelo", "ex_impressao_guia_transito_Zorovederidi",
      "ex_ImpressaoGuiaTransitoDalMoro", "ex_impressao_guia_transito_Morvaldi",
      "ex_impressao_guia_transito_Ferunto", "ex_impressao_guia_transito_Ferunto_Dravena",
      "ex_ImpressaoGuiaTransitoFeruntoHelvaro", "ex_impressao_guia_transito_Ismerto",
      "ex_impressao_guia_transito_Grelano", "ex_impressao_guia_transito_grelano_vintara",
      "ex_ImpressaoGuiaTransitoRavolto", "ex_impressao_guia_transito_Ravolto_Selmira",
      "ex_impressao_guia_transito_Helvaro", "ex_impressao_guia_transito_Quendara",
      "ex_impressao_guia_transito_Lumarte", "ex_impressao_guia_transito_Jolvena",
      "ex_impressao_guia_transito_kastrelo",
  };
  ASSERT_EQ(table.size(), 38U);
  const auto exported = test::ExportedFunctions(test::NotarelLibrary());
  for (const auto& name : table) EXPECT_EQ(exported.count(name), 1U) << "não exportada: " << name;
}

}  // namespace
}  // namespace korva
