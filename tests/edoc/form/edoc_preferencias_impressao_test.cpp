// The user's printing choice: the service's printers offered when the user prints through the
// service, the choice kept per user entity, and the printer the service is told.
#include "edoc/lifecycle/manager_fixture.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

class EdocPreferenciasImpressaoTest : public ManagerFixture {
 protected:
  static constexpr int kEntidade = 40;

  EdocPreferenciasImpressaoTest() {
    Execute("INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, username, id_entidade) "
            "VALUES (1, 1, 'Usuária', '" + Scalar("SELECT USER FROM dual").AsString() + "', " +
            std::to_string(kEntidade) + ")");
    Impressoras("Padrão do Manager;Expedição; Faturamento ");
    NotaRomaneio(1, 10, "A");
    Execute("UPDATE korva_nfe.nota_fiscal SET numero_documento = 1, serie = 1, chave_acesso = '" + Chave(1, 1) + "'");
  }
  void Impressoras(const std::string& lista) {
    Execute("UPDATE korva_nfe.parametros SET impressoras_edoc = '" + lista + "'");
  }
  void Preferencia(int utiliza, const std::string& impressora) {
    Execute("INSERT INTO korva.usuario_preferencias (id_usuario_preferencias, utiliza_impressao_edoc, impressora, "
            "id_entidade) VALUES (5, " + std::to_string(utiliza) + ", '" + impressora + "', " +
            std::to_string(kEntidade) + ")");
  }
  void NaNota(const std::function<void(TF_eDoc&)>& acao) {
    driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
      acao(form);
      form.Close();
    });
    form_->gerenciarNFe(1);
  }
  std::string Gravada() {
    return Scalar("SELECT id_usuario_preferencias || '/' || utiliza_impressao_edoc || '/' || impressora || '/' || "
                  "id_entidade FROM korva.usuario_preferencias")
        .AsString();
  }
  std::vector<std::string> Itens(TF_eDoc& form) {
    std::vector<std::string> itens;
    for (int i = 0; i < form.ComboBoxImpressoras->Items.Count(); ++i) itens.push_back(form.ComboBoxImpressoras->Items[i]);
    return itens;
  }
};

TEST_F(EdocPreferenciasImpressaoTest, AUserWithoutAPreferenceTicksTheBoxAndClosingKeepsTheChoice) {
  NaNota([&](TF_eDoc& form) {
    EXPECT_FALSE(form.CheckUtilizaImpressaoEdoc->Checked());
    EXPECT_FALSE(form.ComboBoxImpressoras->Visible);
    form.CheckUtilizaImpressaoEdoc->Click();
    EXPECT_TRUE(form.ComboBoxImpressoras->Visible);
    // The service's printers are offered: the list no longer stays empty.
    EXPECT_EQ(Itens(form), (std::vector<std::string>{"Padrão do Manager", "Expedição", "Faturamento"}));
    EXPECT_EQ(form.ComboBoxImpressoras->ItemIndex(), 0);
    EXPECT_EQ(form.impressoraEdoc(), "");  // the first entry is the service's default printer
    form.ComboBoxImpressoras->SelectText("Expedição");
    EXPECT_EQ(form.impressoraEdoc(), "Expedição");
    form.exibirLog("Impressão escolhida", clBlack);
  });
  EXPECT_TRUE(logAoFechar_.empty());  // closing cleared the progress log
  // One row, with an id of the sequence.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva.usuario_preferencias").AsInteger(), 1);
  EXPECT_EQ(Scalar("SELECT utiliza_impressao_edoc || '/' || impressora || '/' || id_entidade "
                   "FROM korva.usuario_preferencias WHERE id_usuario_preferencias > 0")
                .AsString(),
            "1/Expedição/40");
}

TEST_F(EdocPreferenciasImpressaoTest, TheStoredPrinterIsSelectedAndTheServicePrintsOnIt) {
  Impressoras("A;;B");  // an empty piece adds nothing and does not shift the selection
  Preferencia(1, "B");
  Execute("UPDATE korva_nfe.parametros SET imprime_documento_pdf = 0");
  driver_.ExpectMessage("Documentos impressos na impressora padrão!", mrOk);
  NaNota([&](TF_eDoc& form) {
    EXPECT_TRUE(form.CheckUtilizaImpressaoEdoc->Checked());
    EXPECT_EQ(Itens(form), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(form.ComboBoxImpressoras->Text(), "B");
    form.btnImprime->Click();
  });
  std::vector<std::string> impressoras;
  for (const RecordedRequest& pedido : service_.Requests())
    if (pedido.path == "/ManagerAPIWeb/nfe/imprime") impressoras.push_back(pedido.QueryParam("Impressora"));
  EXPECT_EQ(impressoras, std::vector<std::string>{"B"});
  EXPECT_EQ(Gravada(), "5/1/B/40");
}

TEST_F(EdocPreferenciasImpressaoTest, ThePrinterLineOfTheTX2FollowsTheChoice) {
  Impressoras("A;B");
  Preferencia(1, "B");
  NaNota([&](TF_eDoc& form) {
    edoc::TNFe nota;
    form.linhaImpressoraTX2(nota);
    EXPECT_EQ(nota.NFe.Text(), "IMPRESSORA=B\r\n");
    EXPECT_EQ(form.impressoraPreferenciaTX2(), "B");
    form.ComboBoxImpressoras->SelectText("A");  // the default printer: no line
    edoc::TNFe outra;
    form.linhaImpressoraTX2(outra);
    EXPECT_EQ(outra.NFe.Count(), 0);
    EXPECT_EQ(form.impressoraPreferenciaTX2(), "");
  });
  EXPECT_EQ(Gravada(), "5/1/A/40");
}

TEST_F(EdocPreferenciasImpressaoTest, UntickingClearsThePrinterAndKeepsTheChoiceOff) {
  Preferencia(1, "Expedição");
  NaNota([&](TF_eDoc& form) {
    form.CheckUtilizaImpressaoEdoc->Click();
    EXPECT_FALSE(form.ComboBoxImpressoras->Visible);
    EXPECT_EQ(form.ComboBoxImpressoras->Items.Count(), 0);
    EXPECT_EQ(form.impressoraEdoc(), "");
  });
  EXPECT_EQ(Gravada(), "5/0//40");
}

TEST_F(EdocPreferenciasImpressaoTest, AUserWithoutAnEntityStoresNothing) {
  Execute("DELETE FROM korva_rh.funcionario");
  NaNota([](TF_eDoc& form) { form.CheckUtilizaImpressaoEdoc->Click(); });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva.usuario_preferencias").AsInteger(), 0);
}

}  // namespace
}  // namespace korva::test
