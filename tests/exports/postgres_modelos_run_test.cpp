// The report designer's templates on a database of a PostgreSQL server, played through the shipped
// libfaturel.so with korva-host run on the demo company: a company printing on paper prints its
// invoiced notes with the demo's continuous-form layout, the layout is previewed and saved from the
// report designer, and the trip CT-e's service contract, a report model, prints from its template
// among the CT-e's documents. Skipped without a server (KORVA_POSTGRES).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "services/edoc/document_service.h"
#include "support/postgres_demo_run.h"

namespace korva {
namespace {

class PostgresModelosRunTest : public test::PostgresDemoRun {
 protected:
  // The text of each PDF the runs wrote whose name starts with `prefixo`.
  std::vector<std::string> Impressos(const std::string& prefixo) {
    std::vector<std::string> textos;
    for (const auto& arquivo : std::filesystem::directory_iterator(dir_.File("saida")))
      if (arquivo.path().filename().string().starts_with(prefixo))
        textos.push_back(test::RunProcess({"/usr/bin/pdftotext", "-layout", arquivo.path().string(), "-"}).output);
    return textos;
  }
};

constexpr const char* kFatura =
    "form TF_Faturamento\n"
    "check cbAptosFaturar on\n"
    "check cbFaturados on\n"
    "click B_Localiza\n"
    "grid cxGrid1DBTableView1 mark 1\n"
    "click b_faturar\n"
    "message Yes Confirma a geração do Faturamento ?\n"
    "message OK Processamento Concluído!\n"
    "grid cxGrid1DBTableView1 mark 1\n"
    "click b_eDoc\n"
    "form TF_eDoc\n";

TEST_F(PostgresModelosRunTest, PaperNotesPrintWithTheDemoLayoutWhichTheDesignerPreviewsAndSaves) {
  Sql("UPDATE korva_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 1");
  Sql("UPDATE korva_ven.categoria_pedido SET id_layout_nota_fiscal = 1");
  auto run = Run("executa_faturamento", std::string(kFatura) +
                                            "click b_SelecionarTodos\n"
                                            "click btnImprimeNota\n"
                                            "form TF_eDocValidaNumeroNota\n"
                                            "type edtNumero = 1\n"
                                            "click SpeedButton2\n"
                                            "form TF_eDoc\n"
                                            "close\n"
                                            "form TF_Faturamento\n"
                                            "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> notas = Impressos("FORMULARIO_CONTINUO_18X18");
  ASSERT_EQ(notas.size(), 3u) << run.output;
  size_t comItens = 0;
  for (const std::string& nota : notas)
    if (nota.find("PICANHA BOVINA RESFRIADA") != std::string::npos && nota.find("Valor total da nota:") != std::string::npos)
      ++comItens;
  EXPECT_GE(comItens, 1u);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1 AND situacao = 'A'"),
            "COUNT(*)\n3\n");

  auto desenho = Run("ex_layout_nota_fiscal",
                     "form TF_LayoutNotaFiscal\n"
                     "grid cxGrid1DBTableView1 row 1\n"
                     "click B_Altera\n"
                     "form TF_LayoutNotaFiscalDetalhe\n"
                     "click B_AbrirArquivo\n"
                     "form TppDesigner\n"
                     "click B_Visualizar\n"
                     "form TF_Preview\n"
                     "click B_Imprime\n"
                     "print OK\n"
                     "close\n"
                     "form TppDesigner\n"
                     "type mmoModelo = object ppReport1: TppReport\\nend\n"
                     "click B_Fechar\n"
                     "message Yes Deseja salvar as alterações?\n"
                     "form TF_LayoutNotaFiscalDetalhe\n"
                     "click B_Sair\n"
                     "form TF_LayoutNotaFiscal\n"
                     "close\n");
  ASSERT_EQ(desenho.exitCode, 0) << desenho.output;
  // The preview showed the layout with the latest note printed on it.
  EXPECT_EQ(Impressos("FORMULARIO_CONTINUO_18X18").size(), 4u) << desenho.output;
  EXPECT_EQ(Valor("SELECT layout FROM korva_fis.layout_nota_fiscal"), "LAYOUT\nobject ppReport1: TppReport\nend\n");
}

TEST_F(PostgresModelosRunTest, TheTripCTesServiceContractPrintsFromItsTemplate) {
  services::DocumentService service;
  Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(service.Port()) + " WHERE codigo_empresa = 1");
  // The CT-e as its authorisation leaves it (its own sending is played on SQLite).
  Sql("UPDATE korva_fis.cte SET situacao = 'A' WHERE id_cte = 101");
  auto run = Run("executa_faturamento", std::string("modal TF_Preview OK\n") + kFatura +
                                            "click btnEnvia\n"
                                            "expect RichProgresso ~ Autorizado o uso da NF-e\n"
                                            "page PageControl1 = Viagem\n"
                                            "grid cxGridDBTViagem mark 1\n"
                                            "click btnDocumentos\n"
                                            "form TF_eDocImpressaoDocumentos\n"
                                            "expect chkContrato = on\n"
                                            "check chkDeclaracao off\n"
                                            "check chkAbastecimento off\n"
                                            "click B_Visualiza\n"
                                            "message OK Processo Concluído!\n"
                                            "click B_Imprime\n"
                                            "message OK Processo Concluído!\n"
                                            "close\n"
                                            "form TF_eDoc\n"
                                            "close\n"
                                            "form TF_Faturamento\n"
                                            "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> contratos = Impressos("CONTRATO");
  ASSERT_EQ(contratos.size(), 1u) << run.output;
  for (const char* trecho : {"CONTRATO DE PRESTAÇÃO DE SERVIÇO DE TRANSPORTE", "Referente ao CT-e 1",
                             "Transportes Rápidos Ltda", "Curitiba/PR", "R$ 13.500,00"})
    EXPECT_NE(contratos[0].find(trecho), std::string::npos) << trecho << "\n" << contratos[0];
}

}  // namespace
}  // namespace korva
