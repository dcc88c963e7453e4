// The built module libraries load as the host loads them and export their entry points.
#include <gtest/gtest.h>

#include "platform/os/dynamic_library.h"
#include "support/process.h"
#include "support/test_paths.h"

namespace korva {
namespace {

struct LibraryExports {
  std::string library;
  std::vector<std::string> exports;
};

TEST(LibraryExports, EachLibraryExportsItsEntryPoints) {
  const std::vector<LibraryExports> cases = {
      {test::FaturelLibrary(), {"DBSync", "LibExit", "executa_faturamento", "ex_nota_avulsa", "ex_recebimento_titulo",
                                 "ex_digitacao_pedido", "ex_nota_entrada", "ex_titulo_pagar",
                                 "ex_pedido_refaturamento_boletim", "ex_layout_nota_fiscal", "ex_gerenciador_edoc_pdv",
                                 "ex_liberacao_preco",
                                 "ex_motivo_devolucao", "ex_solicita_alteracao_limite_credito",
                                 "ex_devolucao_exportacao_produtos_manual",
                                 "ex_instrucao_titulo", "ex_banco", "ex_devolucao_mercadoria",
                                 "ex_impressao_certificado_sanitario_Dalmoro", "ex_impressao_certificado_sanitario_Calvoro",
                                 "ex_impressao_certificado_sanitario_CalvoroNorte",
                                 "ex_impressao_certificado_sanitario_Brivanti", "ex_impressao_certificado_sanitario_Grelano",
                                 "ex_impressao_certificado_sanitario_Jorvesta", "ex_impressao_certificado_sanitario_Ferunto",
                                 "ex_impressao_certificado_sanitario_Ferunto_Dravena",
                                 "ex_impressao_certificado_sanitario_Ferunto_Eslorio",
                                 "ex_ImpressaoCertificadoSanitarioFeruntoHelvaro",
                                 "ex_impressao_certificado_sanitario_Kelbano", "ex_impressao_certificado_sanitario_Quendara",
                                 "ex_impressao_certificado_sanitario_Lumarte",
                                 "ex_impressao_certificado_sanitario_istrano",
                                 "ex_impressao_certificado_sanitario_avulso_Jolvena",
                                 "ex_impressao_certificado_sanitario_kastrelo",
                                 "ex_impressao_guia_transito_istrano", "ex_impressao_guia_transito_avulso_Jolvena",
                                 "ex_impressao_guia_transito_kastrelo",
                                 "ex_ImpressaoGuiaTransitoDalMoro", "ex_impressao_guia_transito_Ferunto",
                                 "ex_impressao_guia_transito_Ferunto_Dravena",
                                 "ex_ImpressaoGuiaTransitoFeruntoHelvaro", "ex_impressao_guia_transito_Helvaro",
                                 "ex_impressao_guia_transito_Calvoro", "ex_impressao_guia_transito_Tovarelo",
                                 "ex_impressao_guia_transito_Ismerto", "ex_impressaoGuiaTransitoRavolto",
                                 "ex_impressao_guia_transito_Ravolto_Selmira", "ex_impressao_guia_transito_Quendara"}},
      {test::NotarelLibrary(),
       {"DBSync", "LibExit", "Ex_F_NotasFiscais", "ex_gerenciador_edoc_pdv", "ex_impressao_guia_transito_Ferunto",
        "ex_impressao_guia_transito_Ferunto_Dravena", "ex_ImpressaoGuiaTransitoFeruntoHelvaro",
        "ex_impressao_guia_transito_Tovarelo", "ex_ImpressaoGuiaTransitoDalMoro", "ex_impressao_guia_transito_Quendara",
        "ex_impressao_guia_transito_Calvoro", "ex_impressao_guia_transito_Brivantibis", "ex_impressao_guia_transito_Morvaldi", "ex_impressao_guia_transito_Ismerto", "ex_impressao_guia_transito_CalvoroNorte", "ex_impressao_guia_transito_Grelano",
        "ex_impressao_guia_transito_grelano_vintara",
        "ex_ImpressaoGuiaTransitoRavolto",
        "ex_impressao_guia_transito_Lumarte", "ex_impressao_guia_transito_Helvaro",
        "ex_impressao_certificado_sanitario_Jolvena", "ex_impressao_guia_transito_Jolvena",
        "ex_impressao_certificado_sanitario_kastrelo", "ex_impressao_guia_transito_kastrelo",
        "ex_impressao_guia_transito_Zorovederidi", "ex_impressao_certificado_sanitario_Dalmoro",
        "ex_impressao_certificado_sanitario_Calvoro", "ex_impressao_certificado_sanitario_CalvoroNorte",
        "ex_impressao_certificado_sanitario_Brivanti", "ex_impressao_certificado_sanitario_Ferunto",
        "ex_impressao_certificado_sanitario_Ferunto_Dravena", "ex_impressao_certificado_sanitario_Ferunto_Eslorio",
        "ex_ImpressaoCertificadoSanitarioFeruntoHelvaro", "ex_impressao_certificado_sanitario_Grelano",
        "ex_impressao_certificado_sanitario_grelano_vintara", "ex_impressao_certificado_sanitario_Jorvesta",
        "ex_impressao_certificado_sanitario_Kelbano", "ex_impressao_certificado_sanitario_Pertuna",
        "ex_impressao_guia_transito_avulso_Brivanti", "ex_impressao_certificado_sanitario_avulso_Brivanti",
        "ex_impressao_certificado_sanitario_Quendara", "ex_impressao_certificado_sanitario_Lumarte"}},
  };
  for (const auto& c : cases) {
    DynamicLibrary library(c.library);
    for (const auto& symbol : c.exports) EXPECT_NE(library.Find(symbol), nullptr) << c.library << " " << symbol;
    // Only the entry points are visible: the shared code stays inside the library.
    EXPECT_EQ(library.Find("_ZN5korva11Application8InstanceEv"), nullptr) << c.library;
  }
}

TEST(LibraryExports, HostCheckReportsMissingExportByName) {
  auto ok = test::RunProcess({test::HostProgram(), "check", test::FaturelLibrary(), "executa_faturamento"});
  EXPECT_EQ(ok.exitCode, 0) << ok.output;

  auto missing = test::RunProcess({test::HostProgram(), "check", test::NotarelLibrary(), "executa_faturamento"});
  EXPECT_NE(missing.exitCode, 0);
  EXPECT_NE(missing.output.find("executa_faturamento: ausente"), std::string::npos) << missing.output;
}

TEST(LibraryExports, HostReportsAMissingLibrary) {
  auto result = test::RunProcess({test::HostProgram(), "check", "/nonexistent/libnada.so"});
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.output.find("/nonexistent/libnada.so"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace korva
