// The return-item editor opened by the note detail on a return note: the opening, the CST
// situation rule (ST values kept when the ST edits lock), the ICMS and ST values, the supplier's
// injunction on the PIS/COFINS bases, the PIS/COFINS CST check, the CFOP checks and the DIFAL.
#include "notes/detalhe/editores_itens_nota.h"
#include "notes/detalhe/notas_fiscais_detalhe_fixture.h"
#include "notes/itens/f_notas_fiscais_devolucao_itens_detalhe.h"
#include "notes/itens/registro_editores_itens.h"

namespace korva::test {
namespace {

using notes::TF_NotasFiscaisDetalhe;
using notes::TF_NotasFiscaisDevolucaoItensDetalhe;

// Runs the return-item editor from the detail of a return note, against rows prepared in the
// fixture database. The constructor registers the editor, makes note 3 a return to a supplier in
// another state and fills its item with known amounts. Edita opens the detail and the editor, runs
// the test's steps and saves unless the editor was closed. Most rules fire when focus leaves an
// edit, so the usual sequence is to focus, type, script the expected message, and move on. Form
// fields show the result before the save, Scalar the result after it.
class DevolucaoItensDetalheTest : public NotasFiscaisDetalheFixture {
 protected:
  DevolucaoItensDetalheTest() {
    // Has to come before the detail is opened; the destructor removes the registration again so
    // that it does not reach other tests.
    notes::RegistraEditorDevolucao();
    Nota({.nota = 3});
    // Creates the return item for note 3; the UPDATE at the end of this constructor fills that
    // row.
    Devolucao(3, 1);
    // A return to supplier 20 of another state (RS; the company is in SC).
    Execute("UPDATE korva_mat.nota_saida SET codigo_fornecedor = 20, codigo_cliente = NULL, uf = 'RS'");
    // With the note in RS, 6202 passes the check for operations outside the state and 5202 fails
    // it when valida_cfop is 1.
    Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
            "VALUES (5202, 'Devolução dentro do estado', 'S', 'DE')");
    Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
            "VALUES (6202, 'Devolução fora do estado', 'S', 'FE')");
    // 10: taxed with substitution and reduction; 41: untaxed; 51: taxed with deferral.
    Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, "
            "substituicao_tributaria, codigo_tipo_reducao, diferimento) VALUES (10, 'Tributada com ST', 1, 1, 1, 0)");
    Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, "
            "substituicao_tributaria, codigo_tipo_reducao, diferimento) VALUES (41, 'Não tributada', 2, 0, 0, 0)");
    Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, "
            "substituicao_tributaria, codigo_tipo_reducao, diferimento) VALUES (51, 'Diferida', 1, 0, 0, 1)");
    Execute("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, codigo_situacao_pis_cofins, "
            "operacao, codigo_tipo_tributacao, descricao) VALUES ('1', 1, 'S', 1, 'Tributável')");
    // Situation 50 is registered for operation 'E', unlike situation 1, which is for 'S'. The PIS
    // test uses it as the valid code after a refused one.
    Execute("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, codigo_situacao_pis_cofins, "
            "operacao, codigo_tipo_tributacao, descricao) VALUES ('50', 50, 'E', 1, 'Crédito')");
    // 10 × 100 gives the goods value of 1000, and 12% of it the ICMS of 120. The ST value of 50
    // does not follow from its own base and rate, as 18% of 500 is 90, so a test that still finds
    // 50 knows that nothing recalculated it.
    Execute("UPDATE korva_mat.item_nota_devolucao SET codigo_material = 55, quantidade = 10, valor_unitario = 100, "
            "valor_mercadoria = 1000, ncm = '02013000', codigo_natureza_operacao = '6202', situacao_tributaria_icms = '10', "
            "situacao_tributaria_pis = '1', situacao_tributaria_cofins = '1', base_calculo_icms = 1000, "
            "aliquota_icms_nfe = 12, valor_icms_nfe = 120, base_calculo_icms_st = 500, aliquota_icms_st = 18, "
            "valor_icms_st = 50, aliquota_percentual_pis = 1.65, aliquota_percentual_cofins = 7.6, "
            "base_calculo_pis = 1000, base_calculo_cofins = 1000");
  }
  ~DevolucaoItensDetalheTest() override {
    // Destroys the detail form before its editor is unregistered.
    form_.reset();
    notes::RemoveEditorItensNota(notes::TEditorItensNota::Devolucao);
  }

  // Opens the return item's editor, runs `noEditor` and saves what it leaves.
  void Edita(const std::function<void(TF_NotasFiscaisDevolucaoItensDetalhe&)>& noEditor) {
    Abre(3, [&](TF_NotasFiscaisDetalhe& d) {
      bool aberto = false;
      driver_.OnShowModal<TF_NotasFiscaisDevolucaoItensDetalhe>([&](TF_NotasFiscaisDevolucaoItensDetalhe& editor) {
        aberto = true;
        noEditor(editor);
        // Saves on behalf of the test, so a test that leaves a refused code in the form has to
        // correct it first.
        if (editor.Visible) editor.B_Grava->Click();
      });
      d.PageControl1->SetActivePage(d.TabItensDevolucao);
      d.b_ModificaItemDevolucao->Click();
      // Guards against a click that opens nothing, which would leave the test's expectations
      // unexecuted.
      EXPECT_TRUE(aberto);
    });
  }
  static double Valor(TF_NotasFiscaisDevolucaoItensDetalhe& e, const char* campo) {
    return e.MainTable->FieldByName(campo).AsFloat();
  }
};

TEST_F(DevolucaoItensDetalheTest, AberturaMostraOItemEAsAbasPelaNatureza) {
  Edita([&](TF_NotasFiscaisDevolucaoItensDetalhe& e) {
    EXPECT_EQ(e.Caption, "Detalhes Itens Devolução - Faturamento");
    EXPECT_EQ(e.DBTextSituacaoICMS->DisplayText(), "Tributada com ST");
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabICMS);
    EXPECT_TRUE(e.TabDIFAL->TabVisible) << "a CFOP beginning with 6 shows the DIFAL tab";
    // Neither the note nor the item asks for the reversal here; the next test sets the item's flag
    // and sees the box appear.
    EXPECT_FALSE(e.DBCheckBoxEstorno->Visible);
    EXPECT_FALSE(e.DBEdit19->Enabled) << "the ICMS base is shown only";
    EXPECT_FALSE(e.DBEditIcmsDestacado->Enabled) << "a taxed CST fills the shown ICMS itself";
    // Situation 10 is registered with substitution, so the ST rate can be edited.
    EXPECT_TRUE(e.DBEdit41->Enabled);
    EXPECT_FALSE(e.cbOperacaoDief->Enabled) << "no DIEF operation outside the state";
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(DevolucaoItensDetalheTest, EstornoDeDebitoAparecePelaNotaOuPeloItem) {
  // Sets the flag on the item alone, which is enough to show the box. The value read after the
  // save must still be 1.
  Execute("UPDATE korva_mat.item_nota_devolucao SET gera_estorno_debito_indevido = 1");
  Edita([&](TF_NotasFiscaisDevolucaoItensDetalhe& e) {
    EXPECT_TRUE(e.DBCheckBoxEstorno->Visible);
    EXPECT_EQ(e.DBCheckBoxEstorno->Caption, "Gera Estorno de Débito Indevido na Apuração");
  });
  EXPECT_EQ(Scalar("SELECT gera_estorno_debito_indevido FROM korva_mat.item_nota_devolucao").AsInteger(), 1);
}

TEST_F(DevolucaoItensDetalheTest, CstSemSubstituicaoBloqueiaOStMasGuardaOsValores) {
  Edita([&](TF_NotasFiscaisDevolucaoItensDetalhe& e) {
    e.SetActiveControl(e.DBEdit47);
    e.TypeText(e.DBEdit47, "41");
    // Leaving the situation edit applies the rules of 41. The ST edits lock but keep 18 and 50,
    // while the ICMS rate goes from 12 to 0.
    e.SetActiveControl(e.DBEdit21);
    EXPECT_FALSE(e.DBEdit41->Enabled);
    EXPECT_EQ(e.DBEdit41->Color, clInactiveBorder);
    EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_ICMS_ST"), 18) << "the ST values stay";
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_ST"), 50);
    EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_ICMS_NFE"), 0) << "an untaxed CST has no ICMS";
    EXPECT_EQ(e.DBTextSituacaoICMS->DisplayText(), "Não tributada");
    EXPECT_TRUE(e.DBEditIcmsDestacado->Enabled) << "an untaxed CST lets the shown ICMS be typed";
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  // Locking the edits must not clear the stored ST either: after the save the item has the new
  // situation 41 and the old value of 50.
  EXPECT_EQ(Scalar("SELECT situacao_tributaria_icms || '/' || valor_icms_st FROM korva_mat.item_nota_devolucao")
                .AsString(),
            "41/50");
}

TEST_F(DevolucaoItensDetalheTest, CstSemDescricaoEDeferimento) {
  Edita([&](TF_NotasFiscaisDevolucaoItensDetalhe& e) {
    e.SetActiveControl(e.DBEdit47);
    e.TypeText(e.DBEdit47, "99");
    // Scripted before the focus moves, because the message comes up during the exit from the edit.
    driver_.ExpectMessage("É necessário informar a situação tributária do ICMS!", mrOk);
    e.SetActiveControl(e.DBEdit21);
    EXPECT_EQ(e.ActiveControl(), e.DBEdit47) << "the exit is abandoned";
    // A deferred CST enables the deferral and leaves an empty one at 0.
    e.TypeText(e.DBEdit47, "51");
    // This time the code exists, so the exit completes and the focus stays in DBEdit21.
    e.SetActiveControl(e.DBEdit21);
    EXPECT_TRUE(e.DBEditdiferido->Enabled);
    EXPECT_DOUBLE_EQ(Valor(e, "ICMS_DIFERIDO"), 0);
    // ICMS value: base 1000, rate 12, deferral 25.
    e.TypeText(e.DBEditdiferido, "25");
    // The item kept its rate of 12: 1000 × 12% = 120, less the deferred 25%, gives 90.
    e.SetActiveControl(e.DBEdit21);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_NFE"), 90);
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(DevolucaoItensDetalheTest, ValorDoStDescontaOIcmsDoItem) {
  // Lowers the item's ICMS from 120 to 40, so that the 60 of ST computed below leaves a positive
  // remainder of 20.
  Execute("UPDATE korva_mat.item_nota_devolucao SET valor_icms_nfe = 40");
  Edita([&](TF_NotasFiscaisDevolucaoItensDetalhe& e) {
    e.PageControl1->SetActivePage(e.TabICMSST);
    e.SetActiveControl(e.DBEdit41);
    e.TypeText(e.DBEdit41, "12");
    // Leaving the rate edit recalculates the ST; the stored value was 50, so 20 can only be the
    // new result.
    e.SetActiveControl(e.DBEdit22);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_ST"), 20) << "12% of 500 less the item's 40";
    e.TypeText(e.DBEdit41, "0");
    e.SetActiveControl(e.DBEdit43);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_ST"), 20) << "a rate of 0 leaves the value";
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(DevolucaoItensDetalheTest, LiminarDoFornecedorTiraOIcmsDaBaseDoPis) {
  Execute("UPDATE korva_mat.fornecedor SET liminar_excluir_icms_base_pis = 1 WHERE codigo_fornecedor = 20");
  // The company deducts the ICMS for PIS but not for COFINS, so the two bases must part ways
  // below.
  Execute("UPDATE korva_fis.empresa SET deduz_icms_pis = 1, deduz_icms_cofins = 0 WHERE codigo_empresa = 1");
  // Situation 41 opens the shown ICMS for typing; under the fixture's 10 that edit is locked.
  Execute("UPDATE korva_mat.item_nota_devolucao SET situacao_tributaria_icms = '41', valor_icms_destacado_nfe = 0");
  Edita([&](TF_NotasFiscaisDevolucaoItensDetalhe& e) {
    e.SetActiveControl(e.DBEditIcmsDestacado);
    e.TypeText(e.DBEditIcmsDestacado, "120");
    e.SetActiveControl(e.DBEdit15);
    // 1000 less the shown ICMS of 120 gives 880 for PIS, and 1.65% of that is 14.52. COFINS keeps
    // its 1000.
    EXPECT_DOUBLE_EQ(Valor(e, "BASE_CALCULO_PIS"), 880);
    EXPECT_DOUBLE_EQ(Valor(e, "BASE_CALCULO_COFINS"), 1000);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_PIS_NFE"), 880 * 1.65 / 100);
    e.SetActiveControl(e.DBEditIcmsDestacado);
    e.TypeText(e.DBEditIcmsDestacado, "1200");
    e.SetActiveControl(e.DBEdit15);
    // 1000 − 1200 would be negative; the base stops at 0.
    EXPECT_DOUBLE_EQ(Valor(e, "BASE_CALCULO_PIS"), 0) << "a shown ICMS above the base gives no base";
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(DevolucaoItensDetalheTest, SemLiminarAsBasesDoPisFicam) {
  // The company's flag is on but the supplier has no injunction. Both are needed before the ICMS
  // leaves the base, so 120 typed here changes nothing.
  Execute("UPDATE korva_fis.empresa SET deduz_icms_pis = 1 WHERE codigo_empresa = 1");
  Execute("UPDATE korva_mat.item_nota_devolucao SET situacao_tributaria_icms = '41'");
  Edita([&](TF_NotasFiscaisDevolucaoItensDetalhe& e) {
    e.SetActiveControl(e.DBEditIcmsDestacado);
    e.TypeText(e.DBEditIcmsDestacado, "120");
    e.SetActiveControl(e.DBEdit15);
    EXPECT_DOUBLE_EQ(Valor(e, "BASE_CALCULO_PIS"), 1000);
  });
}

TEST_F(DevolucaoItensDetalheTest, CstDePisInexistenteELimpo) {
  Edita([&](TF_NotasFiscaisDevolucaoItensDetalhe& e) {
    e.PageControl1->SetActivePage(e.TabPISCOFINS);
    e.SetActiveControl(e.DBEdit29);
    e.TypeText(e.DBEdit29, "77");
    // Code 77 is in no row of the situation table. The exit is refused and the field is emptied,
    // so an unknown code cannot remain in the record.
    driver_.ExpectMessage("Situação Tributária Inválida.", mrOk);
    e.SetActiveControl(e.DBEdit31);
    EXPECT_EQ(e.ActiveControl(), e.DBEdit29);
    EXPECT_TRUE(e.MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS").IsNull());
    e.TypeText(e.DBEdit29, "50");
    e.SetActiveControl(e.DBEdit31);
    EXPECT_EQ(e.DBTextSituacaoPIS->DisplayText(), "Crédito");
    // The accepted code is also written to this second field of the item.
    EXPECT_EQ(e.MainTable->FieldByName("ST_NOTA_ENTRADA_PIS_COFINS").AsString(), "50");
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  // PIS alone was typed; the COFINS situation received the same 50.
  EXPECT_EQ(Scalar("SELECT situacao_tributaria_pis || '/' || situacao_tributaria_cofins "
                   "FROM korva_mat.item_nota_devolucao").AsString(),
            "50/50");
}

TEST_F(DevolucaoItensDetalheTest, NaturezaDaDevolucaoConferidaPeloEstado) {
  struct Caso {
    int validaCfop;
    std::string codigo, mensagem;
    bool difal;
  };
  // The cases share one stored item. The third saves 5202, so the fourth begins with the DIFAL tab
  // hidden and must bring it back by typing 6202. The stored code checked at the end is the one
  // left by that last case.
  const Caso casos[] = {
      {1, "5202", "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!", false},
      {1, "7777", "Natureza de Operação inexistente !", true},
      {0, "5202", "", false},
      {1, "6202", "", true},
  };
  for (const Caso& caso : casos) {
    Edita([&](TF_NotasFiscaisDevolucaoItensDetalhe& e) {
      // Set again in each round, since every Edita opens a new detail form.
      notes::F_NotasFiscaisDetalhe->valida_cfop = caso.validaCfop;
      e.TypeText(e.DBEdit15, caso.codigo);
      if (!caso.mensagem.empty()) driver_.ExpectMessage(caso.mensagem, mrOk);
      e.SetActiveControl(e.DBEdit47);
      EXPECT_EQ(e.TabDIFAL->TabVisible, caso.difal) << caso.codigo << ": the tab follows the CFOP typed";
      if (!caso.mensagem.empty()) {
        EXPECT_EQ(e.ActiveControl(), e.DBEdit15);
        // Replaces the refused code by one valid for a note outside the state, so that the editor
        // can leave the edit and save.
        e.TypeText(e.DBEdit15, "6202");
        e.SetActiveControl(e.DBEdit47);
      }
    });
  }
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Scalar("SELECT codigo_natureza_operacao FROM korva_mat.item_nota_devolucao").AsString(), "6202");
}

TEST_F(DevolucaoItensDetalheTest, DifalPelaFormaDoItemEPeloFornecedor) {
  // The item brings its own form 'U', so the supplier's is not consulted. The rates 18 and 12 give
  // the 6% used below.
  Execute("UPDATE korva_mat.item_nota_devolucao SET difal_aliquota_icms_destino = 18, "
          "difal_aliquota_interestadual = 12, forma_calculo_difal = 'U'");
  Edita([&](TF_NotasFiscaisDevolucaoItensDetalhe& e) {
    e.PageControl1->SelectPage(e.TabDIFAL);
    EXPECT_EQ(e.ActiveControl(), e.DBEditDifalBase);
    e.btnCalculoDifal->Click();  // nothing computed yet: no question
    EXPECT_DOUBLE_EQ(Valor(e, "DIFAL_BASE_ICMS_DESTINO"), 1000);
    EXPECT_DOUBLE_EQ(Valor(e, "DIFAL_VALOR_ICMS_DESTINO"), 60) << "6% of 1000, all to the destination";
    EXPECT_DOUBLE_EQ(Valor(e, "DIFAL_VALOR_ICMS_INICIO"), 0);
    EXPECT_EQ(e.MainTable->FieldByName("FORMA_CALCULO_DIFAL").AsString(), "U");
    // Computed values: the question first; No changes nothing.
    e.MainTable->FieldByName("DIFAL_ALIQUOTA_ICMS_DESTINO").SetAsFloat(0);
    driver_.ExpectMessage("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", mrNo);
    e.btnCalculoDifal->Click();
    EXPECT_DOUBLE_EQ(Valor(e, "DIFAL_VALOR_ICMS_DESTINO"), 60);
    driver_.ExpectMessage("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", mrYes);
    e.btnCalculoDifal->Click();
    EXPECT_DOUBLE_EQ(Valor(e, "DIFAL_VALOR_ICMS_DESTINO"), 0) << "no destination rate: no DIFAL";
    // The recalculation without a result also replaces the item's form: 'U' becomes 'N', and that
    // is what gets saved.
    EXPECT_EQ(e.MainTable->FieldByName("FORMA_CALCULO_DIFAL").AsString(), "N");
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Scalar("SELECT forma_calculo_difal FROM korva_mat.item_nota_devolucao").AsString(), "N");
}

TEST_F(DevolucaoItensDetalheTest, DifalSemFormaUsaADoFornecedor) {
  // The item has no form of its own in this test, so the supplier's 'D' decides and is then
  // written to the item.
  Execute("UPDATE korva_mat.fornecedor SET forma_calculo_difal = 'D' WHERE codigo_fornecedor = 20");
  Execute("UPDATE korva_mat.item_nota_devolucao SET difal_aliquota_icms_destino = 18, "
          "difal_aliquota_interestadual = 12, difal_percentual_pobreza = 2");
  Edita([&](TF_NotasFiscaisDevolucaoItensDetalhe& e) {
    e.PageControl1->SelectPage(e.TabDIFAL);
    e.btnCalculoDifal->Click();
    // Double base: v = 1000 − 120 = 880; t = 0.20; base 1100; q = 220 − 120 = 100; fund 20.
    EXPECT_DOUBLE_EQ(Valor(e, "DIFAL_BASE_ICMS_DESTINO"), 1100);
    // The fund is 2% of the original 1000, not of the new base of 1100, which would give 22. It is
    // part of the 100 of difference, so the destination is left with 80.
    EXPECT_DOUBLE_EQ(Valor(e, "DIFAL_VALOR_COMBATE_POBREZA"), 20);
    EXPECT_DOUBLE_EQ(Valor(e, "DIFAL_VALOR_ICMS_DESTINO"), 80);
    EXPECT_DOUBLE_EQ(Valor(e, "DIFAL_VALOR_ICMS_INICIO"), 0);
    EXPECT_EQ(e.MainTable->FieldByName("FORMA_CALCULO_DIFAL").AsString(), "D");
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

}  // namespace
}  // namespace korva::test
