// The invoicing screen's MDF-e tab: the authorised load lists of the period with their manifests,
// the manifest generated for one load list without one, and the hand-over of the checked
// manifests to the document manager.
#include "montagem_fixture.h"

#include "edoc/manager/edoc_form.h"
#include "edoc/mdfe/gerenciador_mdfe.h"
#include "frame/korva_clausula_in.h"

namespace korva::test {
namespace {

class MDFeTest : public FaturamentoFixture {
 protected:
  // Carrier 5 starts with gerar_conhecimento_transporte = 1, so its manifests need no carrier with
  // the company's CNPJ. The test about the company's name sets it to 0.
  MDFeTest() {
    Execute("INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, "
            "razao_social, cgc, gerar_conhecimento_transporte) VALUES (5, 5, 5, 'Transportes Norte', "
            "'55.555.555/0001-55', 1)");
  }
  // An invoiced load list of the carrier whose notes are in these situations.
  void RomaneioFaturado(int romaneio, const std::string& situacoes, int transportadora = 5) {
    Romaneio({.romaneio = romaneio}, std::string(situacoes.size(), 'F'));
    Execute("UPDATE korva_ven.romaneio SET sequencial_transportadora = " + std::to_string(transportadora) +
            " WHERE sequencial_romaneio = " + std::to_string(romaneio));
    // proximoPedido_ has already moved past the new orders, so stepping back by their count finds
    // the first. If it stands at 12 after two orders, they are 10 and 11.
    const int primeiro = proximoPedido_ - static_cast<int>(situacoes.size());
    // notas_ keeps counting across calls, so several load lists in one test get distinct note
    // numbers: "I" takes 1, and a following "ID" takes 2 and 3.
    for (size_t i = 0; i < situacoes.size(); ++i)
      Nota(++notas_, primeiro + static_cast<int>(i), std::string(1, situacoes[i]));
  }
  void AbreAba() {
    Mostra();
    form_->pgcPrincipal->SelectPage(form_->tbsMDFe);
  }
  // Reads the query behind the grid and leaves its cursor at the end. A load list without a
  // manifest has an empty description.
  std::map<int, std::string> Lista() {
    std::map<int, std::string> lista;
    data::Query& q = form_->Q_MDFe;
    for (q.First(); !q.Eof(); q.Next())
      lista[q.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger()] = q.FieldByName("SITUACAO_DESCRICAO").AsString();
    return lista;
  }
  // Each call clicks the box, so it toggles: marking a load list that is already checked unchecks
  // it. Rows are matched through their record index, and a number that is not listed is skipped
  // silently.
  void Marca(std::initializer_list<int> romaneios) {
    TGridView* grade = form_->grdMDFeDBTableView1;
    for (int romaneio : romaneios)
      for (int linha = 0; linha < grade->RowCount(); ++linha)
        if (grade->RecordValue(grade->RowRecordIndex(linha), "SEQUENCIAL_ROMANEIO").AsInteger() == romaneio)
          grade->ClickCheck(linha, grade->ColumnByFieldName("SELECAO"));
  }
  int notas_ = 0;
};

TEST_F(MDFeTest, OnlyLoadListsWithACarrierAndEveryNoteAuthorisedAreListed) {
  RomaneioFaturado(1, "I");
  RomaneioFaturado(2, "ID");  // a note not authorised yet
  Romaneio({.romaneio = 3});  // no note at all
  // The carrier is filled in so that the lack of a note is the only reason left for load list 3 to
  // be excluded.
  Execute("UPDATE korva_ven.romaneio SET sequencial_transportadora = 5 WHERE sequencial_romaneio = 3");
  RomaneioFaturado(4, "I", 0);  // no carrier
  AbreAba();
  EXPECT_EQ(Lista(), (std::map<int, std::string>{{1, ""}}));
}

TEST_F(MDFeTest, GeneratingNeedsExactlyOneLoadListWithoutManifest) {
  RomaneioFaturado(1, "I");
  RomaneioFaturado(2, "I");
  AbreAba();
  driver_.ExpectMessage("Não foi selecionado um Romaneio para gerar o MDFe.", mrOk);
  form_->btnGerarMDFe->Click();
  Marca({1, 2});
  driver_.ExpectMessage("É permitido selecionar apenas 1 romaneio para gerar o MDFe.", mrOk);
  form_->btnGerarMDFe->Click();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fis.mdfe"), 0);

  // Both are still checked from the refused attempt, so this click unchecks 2 and leaves 1 as the
  // only choice. That is why the manifest below belongs to load list 1.
  Marca({2});
  driver_.ExpectMessage("Operação concluída.", mrOk);
  form_->btnGerarMDFe->Click();
  // The list is read again: the load list left "Sem MDFe".
  EXPECT_EQ(Lista(), (std::map<int, std::string>{{2, ""}}));
  EXPECT_EQ(Scalar("SELECT numero_mdfe || '|' || modelo_codigo_documento || '|' || situacao_mdfe FROM korva_fis.mdfe "
                   "WHERE sequencial_romaneio = 1")
                .AsString(),
            "1|58|D");
  // Load lists whose manifest is open come into the list only with this box checked. The situation
  // stored as D is shown as "Aberto".
  form_->cbMDFeAbertos->Click();
  EXPECT_EQ(Lista(), (std::map<int, std::string>{{1, "Aberto"}, {2, ""}}));

  Marca({1});
  driver_.ExpectMessage("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\".", mrOk);
  form_->btnGerarMDFe->Click();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fis.mdfe"), 1);
}

TEST_F(MDFeTest, AManifestInTheCompanysNameNeedsACarrierWithTheCompanysCnpj) {
  // With the flag at 0 the manifest is issued in the company's name, which requires some carrier
  // registered with the company's own CNPJ. Carrier 5 has a different one.
  Execute("UPDATE korva_ven.transportadora SET gerar_conhecimento_transporte = 0");
  RomaneioFaturado(1, "I");
  AbreAba();
  Marca({1});
  driver_.ExpectMessage(
      "Não é possível gerar o MDFe porque a transportadora \"5 - Transportes Norte\" está configurada para gerar o "
      "MDFe em nome da Empresa do Romaneio e não foi encontrada uma transportadora com o mesmo CNPJ cadastrado.",
      mrOk);
  form_->btnGerarMDFe->Click();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fis.mdfe"), 0);

  Execute("INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, razao_social, "
          "cgc) VALUES (6, 6, 6, 'Korva Carnes Frota', '11.111.111/0001-11')");
  driver_.ExpectMessage("Operação concluída.", mrOk);
  // The check on load list 1 survived the refusal, so clicking again is enough once carrier 6
  // exists.
  form_->btnGerarMDFe->Click();
  // Carrier 6 is matched by CNPJ only; the issuer's name is the company's, not "Korva Carnes
  // Frota".
  EXPECT_EQ(Scalar("SELECT emitente_razao_social FROM korva_fis.mdfe").AsString(), "Korva Carnes");
}

TEST_F(MDFeTest, TheDocumentManagerTakesOnlyLoadListsWithManifests) {
  RomaneioFaturado(1, "I");
  RomaneioFaturado(2, "I");
  // Gives load list 1 a manifest straight through the package, before the tab reads its list. Load
  // list 2 stays without one.
  Execute("BEGIN KORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(1, 1); END;");
  AbreAba();
  form_->cbMDFeAbertos->Click();
  driver_.ExpectMessage("Selecione um romaneio para continuar!", mrOk);
  form_->b_eDocMDFe->Click();

  Marca({1, 2});
  driver_.ExpectMessage(
      "Para continuar todos os romaneios selecionados devem estar com situação diferente de \"Sem MDFe\".", mrOk);
  form_->b_eDocMDFe->Click();

  // The manager's MDF-e page opens on the checked load list's manifest (this company has no
  // document-service settings, which the manager says).
  edoc::TGerenciadorMDFe::RegistraGerenciadorMDFe();
  // Unchecks 2, which the refused attempt left checked, so only load list 1 is handed over.
  Marca({2});
  driver_.ExpectMessageContaining("Host não configurado", mrOk);
  driver_.ExpectMessageContaining("Não foi possível localizar o certificado digital", mrOk);
  // Filled in while the dialog is open and compared after it closes. If the dialog never opened,
  // it would stay 0 and the test would fail.
  int manifestos = 0;
  driver_.OnShowModal<edoc::TF_eDoc>([&](edoc::TF_eDoc& gerenciador) {
    manifestos = gerenciador.Q_MDFe.RecordCount();
    EXPECT_EQ(gerenciador.PageControl1->ActivePage(), gerenciador.TabSheetMDFe);
    gerenciador.Close();
  });
  form_->b_eDocMDFe->Click();
  // The registration is made through a static function and does not end with the form, so it is
  // withdrawn here before other tests run.
  edoc::TGerenciadorMDFe::RetiraGerenciadorMDFe();
  EXPECT_EQ(manifestos, 1);
  // The hand-over goes through this table, which receives the manifest's id and not the load
  // list's number.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 16 AND numero = "
                  "(SELECT id_mdfe FROM korva_fis.mdfe WHERE sequencial_romaneio = 1)"),
            1);
}

TEST_F(MDFeTest, ACustomPeriodNeedsBothDatesInOrder) {
  AbreAba();
  form_->comboPeriodoMDfe->SetItemIndex(6);
  // Setting the index from code is not the user closing the combo, so the handler that reveals the
  // two date boxes is called by hand.
  form_->comboPeriodoMDfeCloseUp(nullptr);
  EXPECT_TRUE(form_->pnDataMDFe->Visible);
  form_->DataIniMDFe->SetDate(EncodeDate(2026, 3, 18));
  form_->DataFimMDFe->SetDate(EncodeDate(2026, 3, 17));
  driver_.ExpectMessage("Data inicial não pode ser maior que a final !", mrOk);
  form_->B_Localiza->Click();
  // Opening the tab reads the list, as the other tests rely on, but after the refused search the
  // query is closed and no rows of an earlier period remain.
  EXPECT_FALSE(form_->Q_MDFe.Active());
}

}  // namespace
}  // namespace korva::test
