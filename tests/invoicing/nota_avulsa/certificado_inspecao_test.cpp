// The certificate and transit-guide print form of a manual invoice: its defaults, the document
// type, the report rows, the page geometry of each configured layout, the call of the layout,
// the consignee decision and a closing block on the page.
#include <iterator>
#include <map>
#include <memory>

#include "invoicing/certificado/f_rel_nota_avulsa_certificado_inspecao.h"
#include "invoicing/layouts_configurados.h"
#include "nota_avulsa_fixture.h"
#include "platform/print/rdprint.h"

namespace korva::test {
namespace {

using invoicing::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

class CertificadoInspecaoTest : public NotaAvulsaFixture {
 protected:
  CertificadoInspecaoTest() {
    saida_ = std::make_shared<print::RecordingTextJobOutput>();
    print::SetTextJobOutput(saida_);
    Execute("UPDATE korva_fis.empresa SET cidade = 'Uberaba', uf = 'MG', sif = '123', "
            "estabelecimento_origem = 'Frigorifico Korva' WHERE codigo_empresa = 1");
    Execute("UPDATE korva_fin.cliente SET cidade = 'Santos', uf = 'SP'");
    Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_certificado, "
            "especie_volume, comestivel) VALUES (1, '101', 'Picanha', 'CARNE BOVINA', 'CAIXA', 1)");
    Nota({.nota = 70, .situacao = "I"});
    Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, "
            "descricao, quantidade, peso, codigo_unidade_medida) VALUES (1, 70, 101, 'Picanha', 4, 80.5, 'KG')");
    Mostra();
    form_->CkbEmitidas->Click();
    Localiza();
    Seleciona(70);
    form_->combo_empresas->SetKeyValue(Variant(1));
  }
  ~CertificadoInspecaoTest() override { print::SetTextJobOutput(nullptr); }

  Owned<TF_Rel_Nota_Avulsa_Certificado_Inspecao> Certificado() {
    auto form = CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>();
    form->Show();
    return form;
  }
  void Configura(const std::string& guia, const std::string& certificado) {
    Execute("DELETE FROM korva.config_korva");
    Execute("INSERT INTO korva.config_korva (imprime_guia_transito, imprime_certificado_inspecao) VALUES ('" + guia +
            "', '" + certificado + "')");
  }
  std::shared_ptr<print::RecordingTextJobOutput> saida_;
};

TEST_F(CertificadoInspecaoTest, ShowingTakesTheCompanyDefaultsAndTheSifOnlyWhenAsked) {
  Execute("UPDATE korva_ven.parametros SET serie_certificado = 'B', vias_certificado = NULL, informar_numero_sif = 0 "
          "WHERE codigo_empresa = 1");
  auto form = Certificado();
  EXPECT_EQ(form->edSerie->Text(), "B");
  EXPECT_EQ(form->edGrau1->Text(), "0");
  EXPECT_EQ(form->edGrau2->Text(), "GRAUS");
  EXPECT_EQ(form->edVias->Value(), 3);
  EXPECT_FALSE(form->EdtSif->Visible);
  EXPECT_EQ(form->EdtSif->Text(), "");
  EXPECT_EQ(form->rgTipoDocumento->ItemIndex(), -1);

  Execute("UPDATE korva_ven.parametros SET informar_numero_sif = 1");
  Execute("BEGIN korva.pkg_korva.set_empresa(1); END;");
  auto outro = Certificado();
  EXPECT_TRUE(outro->EdtSif->Visible);
  EXPECT_EQ(outro->EdtSif->Text(), "123");
}

TEST_F(CertificadoInspecaoTest, PrintingNeedsATypeAndAnIssuedNoteWithItems) {
  auto form = Certificado();
  driver_.ExpectMessage("Informe o tipo de Documento para imprimir!", mrOk);
  form->B_Visualiza->Click();

  Execute("UPDATE korva_mat.nota_saida SET situacao = 'G'");
  form->rgTipoDocumento->SetItemIndex(0);
  driver_.ExpectMessage("Não há produtos para imprimir!", mrOk);
  form->B_Imprime->Click();
  EXPECT_TRUE(saida_->jobs.empty());
}

TEST_F(CertificadoInspecaoTest, ANameWithoutLayoutPrintsNothingAndShowsTheMessageOfItsType) {
  const struct {
    int tipo;
    const char* guia;
    const char* certificado;
    const char* mensagem;
    int linhas, colunas;
    print::TamanhoLPP lpp;
    int comestivel;
  } casos[] = {
      {0, "ex_impressao_guia_transito_kastrelo", "", "Não foi possível executar a impressão da(s) guia(s) de transito!",
       44, 136, print::TamanhoLPP::Seis, 1},
      {0, "ex_impressao_guia_transito_Quendara", "", "Não foi possível executar a impressão da(s) guia(s) de transito!",
       64, 160, print::TamanhoLPP::Oito, 0},
      {1, "", "ex_certificado_de_ninguem",
       "Não foi possível executar a impressão do(s) certificado(s) sanitário!", 44, 142, print::TamanhoLPP::Seis, 0},
      {1, "", "ex_impressao_certificado_sanitario_Ferunto",
       "Não foi possível executar a impressão do(s) certificado(s) sanitário!", 57, 155, print::TamanhoLPP::Oito, 0},
      // The Istrano, Jolvena and Kastrelo pages under their export names, letter case included.
      {1, "", "ex_impressao_certificado_sanitario_istrano",
       "Não foi possível executar a impressão do(s) certificado(s) sanitário!", 64, 133, print::TamanhoLPP::Oito, 0},
      {1, "", "ex_impressao_certificado_sanitario_avulso_Jolvena",
       "Não foi possível executar a impressão do(s) certificado(s) sanitário!", 44, 136, print::TamanhoLPP::Seis, 0},
      {1, "", "ex_impressao_certificado_sanitario_kastrelo",
       "Não foi possível executar a impressão do(s) certificado(s) sanitário!", 48, 136, print::TamanhoLPP::Seis, 0},
      {0, "ex_impressao_guia_transito_avulso_Jolvena", "",
       "Não foi possível executar a impressão da(s) guia(s) de transito!", 63, 140, print::TamanhoLPP::Oito, 1},
  };
  for (const auto& caso : casos) {
    Configura(caso.guia, caso.certificado);
    auto form = Certificado();
    form->rgTipoDocumento->SetItemIndex(caso.tipo);
    driver_.ExpectMessage(caso.mensagem, mrOk);
    form->B_Visualiza->Click();
    EXPECT_EQ(form->RDprint1.TamanhoQteLinhas, caso.linhas) << caso.guia << caso.certificado;
    EXPECT_EQ(form->RDprint1.TamanhoQteColunas, caso.colunas) << caso.guia << caso.certificado;
    EXPECT_EQ(form->RDprint1.TamanhoQteLPP, caso.lpp) << caso.guia << caso.certificado;
    EXPECT_EQ(form->layout_comestivel, caso.comestivel) << caso.guia << caso.certificado;
    EXPECT_TRUE(form->RDprint1.OpcoesPreview.Preview);
  }
  // No job opened for a layout that is not there: nothing printed, not even a blank page.
  EXPECT_TRUE(saida_->jobs.empty());
  EXPECT_FALSE(print::TRDprint::JobOpen());
  // An inedible product switches the kastrelo guide off the edible layout.
  Execute("UPDATE korva_ven.produto SET comestivel = 0");
  Configura("ex_impressao_guia_transito_kastrelo", "");
  auto form = Certificado();
  form->layout_comestivel = 1;
  form->AjustaGeometria(0, "ex_impressao_guia_transito_kastrelo");
  EXPECT_EQ(form->layout_comestivel, 0);
  EXPECT_EQ(form->RDprint1.TamanhoQteLinhas, 44);
}

TEST_F(CertificadoInspecaoTest, TheReportRowsGroupTheItemsAndTheHelvaroGuideReadsProductAndSif) {
  Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, "
          "descricao, quantidade, peso, codigo_unidade_medida) VALUES (2, 70, 101, 'Picanha', 1, 19.5, 'KG')");
  auto form = Certificado();
  data::Query& r = form->Q_Relatorio;
  r.ParamByName("NOTA_SAIDA").SetValue(Variant(70));
  r.Open();
  ASSERT_EQ(r.RecordCount(), 1);
  EXPECT_EQ(r.FieldByName("DESCRICAO").AsString(), "CARNE BOVINA");
  EXPECT_EQ(r.FieldByName("NATUREZA_VOLUME").AsString(), "CAIXA");
  EXPECT_EQ(r.FieldByName("PONTO_EMBARQUE").AsString(), "Uberaba - MG");
  EXPECT_EQ(r.FieldByName("CONSIGNATARIO").AsString(), "Açougue Central");
  EXPECT_EQ(r.FieldByName("DESTINO").AsString(), "Santos - SP");
  EXPECT_EQ(r.FieldByName("NOTAS").AsString(), "70");
  EXPECT_DOUBLE_EQ(r.FieldByName("QUANTIDADE").AsFloat(), 5);
  EXPECT_DOUBLE_EQ(r.FieldByName("PESO_TOTAL").AsFloat(), 100);
  EXPECT_NO_THROW(r.FieldByName("DATA_EMISSAO"));

  Configura("ex_impressao_guia_transito_Helvaro", "");
  form->rgTipoDocumento->SetItemIndex(1);
  driver_.ExpectMessage("Não foi possível executar a impressão do(s) certificado(s) sanitário!", mrOk);
  form->B_Imprime->Click();
  EXPECT_EQ(r.FieldByName("CODIGO_PRODUTO_SIF").AsString(), "101/123");
  EXPECT_EQ(r.FindField("DATA_EMISSAO"), nullptr);
}

// A layout that fails half-way prints nothing and its error goes on; the next print is a job of
// its own with the layout's pages alone.
TEST_F(CertificadoInspecaoTest, ALayoutThatFailsPrintsNothingAndTheNextPrintIsItsOwn) {
  static bool falha;
  struct Guia {
    static void Imprime(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
      (*form)->RDprint1.Imp(1, 1, falha ? "PAGINA QUE FALHOU" : "GUIA IMPRESSA");
      if (falha) throw Exception("O layout falhou.");
    }
  };
  TLayoutsConfigurados& layouts = LayoutsConfigurados();
  const auto antes = layouts.certificado;
  layouts.certificado = [](const std::string&) -> TProcImpressaoCertificado { return &Guia::Imprime; };
  Configura("ex_guia_de_teste", "");
  auto form = Certificado();
  invoicing::F_Rel_Nota_Avulsa_Certificado_Inspecao = form.get();
  form->rgTipoDocumento->SetItemIndex(0);
  falha = true;
  ExceptionRecorder erros;
  form->B_Imprime->Click();
  EXPECT_EQ(erros.messages, std::vector<std::string>{"O layout falhou."});
  EXPECT_TRUE(saida_->jobs.empty());
  EXPECT_FALSE(print::TRDprint::JobOpen());
  falha = false;
  form->B_Imprime->Click();
  ASSERT_EQ(saida_->jobs.size(), 1u);
  std::vector<std::string> impresso;
  for (const print::TextPage& pagina : saida_->jobs[0].job.pages)
    for (const print::Placement* p : pagina.Printed()) impresso.push_back(p->text);
  EXPECT_EQ(impresso, std::vector<std::string>{"GUIA IMPRESSA"});
  layouts.certificado = antes;
}

TEST_F(CertificadoInspecaoTest, DiversosIsDecidedOnceAndRemoveCharBlanksLineBreaks) {
  auto form = Certificado();
  form->Q_Relatorio.ParamByName("NOTA_SAIDA").SetValue(Variant(70));
  form->Q_Relatorio.Open();
  form->Consignatario_Ini = "Outro";
  form->Destino_Ini = "Outra - RJ";
  form->VerificaDiversos();
  EXPECT_TRUE(form->ImprimeDiversos);
  form->Consignatario_Ini = "Açougue Central";
  form->VerificaDiversos();
  EXPECT_TRUE(form->ImprimeDiversos);
  EXPECT_EQ(form->Consignatario_Fim, "Açougue Central");
  EXPECT_EQ(TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar("ab\r\ncd  "), "ab  cd  ");
  EXPECT_EQ(TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar("ab\n"), "ab\n");
}

TEST_F(CertificadoInspecaoTest, TheIsmertoBlockPrintsItsFieldsAtItsFormPositions) {
  Execute("UPDATE korva_ven.parametros SET imprime_dados_certificado = 0");
  auto form = Certificado();
  form->Q_Relatorio.ParamByName("NOTA_SAIDA").SetValue(Variant(70));
  form->Q_Relatorio.Open();
  form->Total_Peso = 1234.5;
  form->Consignatario_Ini = "Açougue Central";
  form->edMeioTransporte->SetText("CAMINHAO");
  form->edVias->SetValue(2);
  form->RDprint1.Abrir();
  form->ImprimeTotaisGuiaTransitoIsmerto();
  form->RDprint1.Fechar();
  ASSERT_EQ(saida_->jobs.size(), 1u);
  std::map<std::pair<int, int>, std::string> impresso;
  for (const print::Placement* p : saida_->jobs[0].job.pages.at(0).Printed()) impresso[{p->line, p->column}] = p->text;
  EXPECT_EQ(impresso[std::make_pair(24, 25)], "70");
  EXPECT_EQ(impresso[std::make_pair(24, 71)], "      1.234,500");
  EXPECT_EQ(impresso[std::make_pair(29, 36)], "Frigorifico Korva- S.I.F ");
  EXPECT_EQ(impresso[std::make_pair(28, 26)], "ISMERTO - S.I.F.: 123");
  EXPECT_EQ(impresso[std::make_pair(28, 90)], "Açougue Central");
  EXPECT_EQ(impresso[std::make_pair(30, 27)], "CAMINHAO");
  EXPECT_EQ(impresso[std::make_pair(30, 87)], "Santos - SP");
  EXPECT_EQ(impresso[std::make_pair(32, 78)], "02");
  EXPECT_EQ(impresso[std::make_pair(35, 28)], "                 Uberaba,");
  EXPECT_EQ(impresso[std::make_pair(35, 96)], "Março");
  EXPECT_EQ(impresso[std::make_pair(35, 121)], "2026");
  EXPECT_EQ(impresso.count(std::make_pair(29, 47)), 0u);
}

}  // namespace
}  // namespace korva::test
