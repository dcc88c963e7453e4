// The service-item editor opened by the note detail on a manual note: the opening by the item's
// type, the CFOP checks and the DIFAL page, the ICMS situation with its monophasic guard, the ICMS
// and ST values, PIS/COFINS situations, the relief with and without the SEFAZ resolution, the
// item total and the DIFAL; and the pure rules (Truncar, the service relief).
#include "notes/detalhe/editores_itens_nota.h"
#include "notes/detalhe/notas_fiscais_detalhe_fixture.h"
#include "notes/itens/f_notas_fiscais_avulsas_itens_detalhe.h"
#include "notes/itens/registro_editores_itens.h"
#include "notes/itens/regras_tributacao_item.h"

namespace korva::test {
namespace {

using notes::TF_NotasFiscaisAvulsasItensDetalhe;
using notes::TF_NotasFiscaisDetalhe;

// Runs the service-item editor through the note detail, as a user reaches it. The constructor
// registers the editor and stores note 2 with one service item and the tax tables. Edita opens the
// detail, clicks the item's modify button, hands the editor to the test and then saves. Values are
// mostly computed when focus leaves an edit, so tests type, move the focus and read the field from
// MainTable. What was saved is read with Scalar after Edita returns. The last two tests call the
// calculation rules directly, without form or database.
class AvulsasItensDetalheTest : public NotasFiscaisDetalheFixture {
 protected:
  AvulsasItensDetalheTest() {
    // The registration is shared state outside this object. It must be done before the detail asks
    // for an editor, and the destructor takes it back.
    notes::RegistraEditorAvulsa();
    Nota({.nota = 2, .origem = "M"});
    Execute("UPDATE korva_mat.nota_saida SET uf = 'SC'");
    // With the note in SC, 5933 is the code accepted inside the state, while 6933 is refused when
    // valida_cfop is 1.
    Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
            "VALUES (5933, 'Prestação de serviço', 'S', 'DE')");
    Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
            "VALUES (6933, 'Prestação de serviço fora', 'S', 'FE')");
    // 0 taxed; 10 taxed with ST and reduction; 40 exempt; 51 deferred; 61 and 2 monophasic.
    for (const char* st : {"0, 'Tributada', 1, 0, 0, 0, 0", "10, 'Com ST', 1, 1, 1, 0, 0", "40, 'Isenta', 2, 0, 0, 0, 0",
                           "51, 'Diferida', 1, 0, 0, 1, 0", "61, 'Monofásica retida', 4, 0, 0, 0, 1",
                           "2, 'Monofásica própria', 1, 0, 0, 0, 1"})
      Execute(std::string("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, "
                          "codigo_tipo_tributacao, substituicao_tributaria, codigo_tipo_reducao, diferimento, "
                          "tributacao_monofasica) VALUES (") + st + ")");
    // Situation 1 is taxed and 8 has no incidence, so a change from 1 to 8 has rates and values to
    // clear.
    Execute("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, codigo_situacao_pis_cofins, "
            "operacao, codigo_tipo_tributacao, descricao) VALUES ('1', 1, 'S', 1, 'Tributável')");
    Execute("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, codigo_situacao_pis_cofins, "
            "operacao, codigo_tipo_tributacao, descricao) VALUES ('8', 8, 'S', 4, 'Sem incidência')");
    // The stored amounts agree with each other: 12% of 1000 is 120, 1.65% is 16.5 and 7.6% is 76.
    // A different amount in a test therefore comes from the editor. The tests read this table
    // without a WHERE, which works because this is its one row.
    Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, "
            "codigo_material, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, "
            "codigo_ncm, codigo_natureza_operacao, codigo_situacao_tributaria, base_calculo_icms, aliquota_icms_nfe, "
            "valor_icms_nfe, situacao_tributaria_pis, situacao_tributaria_cofins, aliquota_percentual_pis, "
            "base_calculo_pis, valor_pis_nfe, aliquota_percentual_cofins, base_calculo_cofins, valor_cofins_nfe) "
            "VALUES (1, 2, 'S', 55, 'Frete', 'UN', 1, 0, 1000, 1000, '02013000', '5933', '0', 1000, 12, 120, '1', "
            "'1', 1.65, 1000, 16.5, 7.6, 1000, 76)");
  }
  ~AvulsasItensDetalheTest() override {
    // The detail form is destroyed while its editor is still registered; the registration goes
    // after it.
    form_.reset();
    notes::RemoveEditorItensNota(notes::TEditorItensNota::Avulsa);
  }

  // Opens note 2 and its item, runs `noEditor` on the editor and saves what it leaves. Each call
  // opens a new detail, so state set on the form does not carry over, but saved item values do.
  void Edita(const std::function<void(TF_NotasFiscaisAvulsasItensDetalhe&)>& noEditor) {
    Abre(2, [&](TF_NotasFiscaisDetalhe& d) {
      bool aberto = false;
      driver_.OnShowModal<TF_NotasFiscaisAvulsasItensDetalhe>([&](TF_NotasFiscaisAvulsasItensDetalhe& editor) {
        aberto = true;
        noEditor(editor);
        // A test may close the editor itself, as the total test does with B_Sair; in that case
        // there is nothing left to save.
        if (editor.Visible) editor.B_Grava->Click();
      });
      d.PageControl1->SetActivePage(d.TabItensAvulsa);
      d.b_ModificaItemAvulsa->Click();
      // Fails the test if the click opened no editor, since `noEditor` and its checks would then
      // have been skipped.
      EXPECT_TRUE(aberto);
    });
  }
  // Reads the record being edited, so a computed value can be checked before it is saved.
  static double Valor(TF_NotasFiscaisAvulsasItensDetalhe& e, const char* campo) {
    return e.MainTable->FieldByName(campo).AsFloat();
  }
  // Types an ICMS situation and leaves the edit, because the checks run on the exit. When the code
  // is refused the focus is back in DBEdit47 afterwards, which callers use to tell the two
  // outcomes apart.
  static void Cst(TF_NotasFiscaisAvulsasItensDetalhe& e, const std::string& cst) {
    e.PageControl1->SetActivePage(e.TabICMS);
    e.SetActiveControl(e.DBEdit47);
    e.TypeText(e.DBEdit47, cst);
    e.SetActiveControl(e.edtAliquotaDesoneracao);
  }
};

TEST_F(AvulsasItensDetalheTest, AberturaPeloTipoDoItem) {
  Edita([&](TF_NotasFiscaisAvulsasItensDetalhe& e) {
    EXPECT_EQ(e.Caption, "Detalhes Item Saída - Serviços");
    EXPECT_EQ(e.LabelProduto->Caption, "Serviço");
    // The item has tipo 'S', so the edit is bound to the material code and the captions speak of a
    // service.
    EXPECT_EQ(e.DBEdit9->DataField(), "CODIGO_MATERIAL");
    EXPECT_EQ(e.DBEdit9->Text(), "55");
    EXPECT_FALSE(e.DBEdit9->Enabled) << "the item fields are locked";
    EXPECT_FALSE(e.Pn_TributacaoMonofasica->Visible) << "a service never shows the monophasic panel";
    EXPECT_EQ(e.Width, 666);
    EXPECT_FALSE(e.TabDIFAL->TabVisible) << "a CFOP beginning with 5 hides the DIFAL page";
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabICMS);
    EXPECT_FALSE(e.B_Novo->Visible);
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

// The DIFAL page follows the code typed, even a refused one: 6933 and 7777 show it, 5933 hides it.
// The order of the cases matters too. The third saves 6933 on the item, so the fourth starts with
// the page visible and really has to hide it.
TEST_F(AvulsasItensDetalheTest, NaturezaConferidaPeloEstadoEAbaDifal) {
  struct Caso {
    int validaCfop;
    std::string codigo, mensagem;
    bool difal;
  };
  const Caso casos[] = {
      {1, "6933", "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!", true},
      {1, "7777", "Natureza de Operação inexistente !", true},
      {0, "6933", "", true},
      {1, "5933", "", false},
  };
  for (const Caso& caso : casos) {
    Edita([&](TF_NotasFiscaisAvulsasItensDetalhe& e) {
      // Set on the open detail through its global pointer, inside the lambda, because each case
      // opens a detail of its own.
      notes::F_NotasFiscaisDetalhe->valida_cfop = caso.validaCfop;
      e.TypeText(e.DBEdit15, caso.codigo);
      if (!caso.mensagem.empty()) driver_.ExpectMessage(caso.mensagem, mrOk);
      e.SetActiveControl(e.DBEditNCM);
      EXPECT_EQ(e.TabDIFAL->TabVisible, caso.difal) << caso.codigo;
      if (!caso.mensagem.empty()) {
        EXPECT_EQ(e.ActiveControl(), e.DBEdit15);
        // A refused code keeps the focus in the edit. A valid one is typed so that the save at the
        // end of Edita can go through.
        e.TypeText(e.DBEdit15, "5933");
        e.SetActiveControl(e.DBEditNCM);
      } else {
        EXPECT_NE(e.DBTextNatureza->DisplayText(), "");
      }
    });
  }
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(AvulsasItensDetalheTest, SituacaoIsentaZeraOIcmsEDiferidaTravaODiferimento) {
  Edita([&](TF_NotasFiscaisAvulsasItensDetalhe& e) {
    EXPECT_FALSE(e.DBEditdiferido->Enabled) << "no deferral for CST 0";
    // Goes from taxed with 120 of ICMS to exempt: rate and value drop to 0 and the rate edit is
    // locked.
    Cst(e, "40");
    EXPECT_EQ(e.DBTextSituacaoICMS->DisplayText(), "Isenta");
    EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_ICMS_NFE"), 0);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_NFE"), 0);
    EXPECT_FALSE(e.DBEdit21->Enabled);
    EXPECT_EQ(e.DBEdit21->Color, clInactiveBorder);
    Cst(e, "51");
    EXPECT_TRUE(e.DBEditdiferido->Enabled);
    EXPECT_DOUBLE_EQ(Valor(e, "ICMS_DIFERIDO"), 0) << "no ICMS group: the deferral stays 0";
    // ICMS value: base 1000, rate 12, deferral 25.
    e.TypeText(e.DBEdit21, "12");
    e.TypeText(e.DBEditdiferido, "25");
    // Leaving the deferral edit computes the value: 1000 × 12% = 120, less 25% of it, gives 90.
    // The rate had to be typed again because situation 40 had set it to 0.
    e.SetActiveControl(e.edtAliquotaDesoneracao);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_NFE"), 90);
    // An unknown CST only warns: the description stays empty.
    driver_.ExpectMessage("É necessário informar a situação tributária do ICMS!", mrOk);
    Cst(e, "99");
    EXPECT_EQ(e.DBTextSituacaoICMS->DisplayText(), "");
    // Puts back a code that exists before Edita saves the item.
    Cst(e, "0");
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(AvulsasItensDetalheTest, SituacaoMonofasicaSoTrocaPelaMesmaEspecie) {
  // The item holds three characters, '061', while the situation table has the number 61; the
  // monophasic guard must still recognise it.
  Execute("UPDATE korva_mat.item_nota_servico SET codigo_situacao_tributaria = '061'");
  Edita([&](TF_NotasFiscaisAvulsasItensDetalhe& e) {
    driver_.ExpectMessage(
        "Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não pode ser "
        "modificada para outra que não seja do mesmo tipo!",
        mrOk);
    // 061 to 000 leaves the monophasic kind and is refused on the exit; 002 is of the same kind
    // and passes.
    Cst(e, "000");
    EXPECT_EQ(e.ActiveControl(), e.DBEdit47);
    Cst(e, "002");
    EXPECT_EQ(e.ActiveControl(), e.edtAliquotaDesoneracao) << "monophasic to monophasic passes";
    EXPECT_EQ(e.LabelAliquotaICMS->Caption, "Valor ad rem");
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(AvulsasItensDetalheTest, ValorDoStComReducaoMenosOIcms) {
  // The old ST value of 11 and rate of 5 match none of the expected results, so finding 72 proves
  // a recalculation.
  Execute("UPDATE korva_mat.item_nota_servico SET codigo_situacao_tributaria = '10', valor_icms_nfe = 90, "
          "base_calculo_icms_st = 1000, aliquota_icms_st = 5, valor_icms_st = 11");
  Edita([&](TF_NotasFiscaisAvulsasItensDetalhe& e) {
    e.PageControl1->SetActivePage(e.TabICMSST);
    EXPECT_TRUE(e.DBEdit41->Enabled);
    EXPECT_TRUE(e.DBEdit42->Enabled) << "a reduction type opens the ST reduction";
    e.TypeText(e.DBEdit42, "10");
    e.TypeText(e.DBEdit41, "18");
    // Leaving the rate edit computes the ST: the base of 1000 less 10% is 900, 18% of that is 162,
    // and minus the item's ICMS of 90 it gives 72.
    e.SetActiveControl(e.DBEdit22);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_ST"), 72) << "900 × 18% − 90";
    e.TypeText(e.DBEdit41, "0");
    e.SetActiveControl(e.DBEdit43);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_ST"), 72) << "a rate of 0 leaves the value";
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_DOUBLE_EQ(Scalar("SELECT valor_icms_st FROM korva_mat.item_nota_servico").AsDouble(), 72);
}

TEST_F(AvulsasItensDetalheTest, PisSemIncidenciaZeraAliquotasECopiaParaCofins) {
  Edita([&](TF_NotasFiscaisAvulsasItensDetalhe& e) {
    e.PageControl1->SetActivePage(e.TabPISCOFINS);
    EXPECT_TRUE(e.DBEdit32->Enabled);
    e.SetActiveControl(e.DBEdit29);
    // Just the PIS situation is typed. The COFINS one must follow it, which the COFINS value of 0
    // and the stored "8/8" confirm.
    e.TypeText(e.DBEdit29, "8");
    e.SetActiveControl(e.DBEdit31);
    EXPECT_EQ(e.DBTextSituacaoPIS->DisplayText(), "Sem incidência");
    EXPECT_FALSE(e.DBEdit32->Enabled);
    EXPECT_EQ(e.DBEdit32->Color, clBtnFace);
    EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_PERCENTUAL_PIS"), 0);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_COFINS_NFE"), 0);
    EXPECT_DOUBLE_EQ(Valor(e, "BASE_CALCULO_PIS"), 1000) << "the bases stay";
    EXPECT_FALSE(e.edtNaturezaReceita->Enabled) << "the detail answers N: no revenue nature";
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Scalar("SELECT situacao_tributaria_pis || '/' || situacao_tributaria_cofins "
                   "FROM korva_mat.item_nota_servico").AsString(),
            "8/8");
}

TEST_F(AvulsasItensDetalheTest, DesoneracaoSemResolucaoPeloTotal) {
  // The company demands a fiscal benefit, but no SEFAZ resolution applies here. The relief is then
  // simply the item total at the rate, 1000 × 7% = 70, and no reason is filled in.
  Execute("UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 1");
  Edita([&](TF_NotasFiscaisAvulsasItensDetalhe& e) {
    e.SetActiveControl(e.edtAliquotaDesoneracao);
    e.TypeText(e.edtAliquotaDesoneracao, "7");
    e.SetActiveControl(e.DBEdit21);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_DESONERACAO"), 70);
    EXPECT_TRUE(e.MainTable->FieldByName("MOTIVO_DESONERACAO_ICMS").IsNull());
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(AvulsasItensDetalheTest, TotalDoItemPeloPesoComTruncar) {
  // USER is the connected database account, so the row gives that account alterar_valor_nota for
  // this test.
  Execute("INSERT INTO korva_rh.funcionario (id_funcionario, username, alterar_valor_nota) VALUES (1, USER, 1)");
  Execute("UPDATE korva_mat.item_nota_servico SET codigo_unidade_medida = 'KG', peso = 12.345, valor_unitario = 1, "
          "ipi = 10, desconto_percentual = 0, desconto_valor = 0.35");
  Edita([&](TF_NotasFiscaisAvulsasItensDetalhe& e) {
    // For KG the gross is weight × unit value: 12.345 × 1 goes through Truncar to 12.35, and the
    // discount of 0.35 leaves 12. The IPI is 10% of the rounded 12.35, so 1.235 and not 1.2345.
    e.Valor_Total();
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_TOTAL"), 12.35 - 0.35);
    EXPECT_DOUBLE_EQ(Valor(e, "IPI_VALOR"), 1.235) << "IPI on the gross, not added to the total";
    // A unit other than KG: quantity × unit value, unrounded; the percentage wins over the value.
    e.MainTable->FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString("CX");
    e.MainTable->FieldByName("QUANTIDADE").SetAsFloat(3);
    e.MainTable->FieldByName("VALOR_UNITARIO").SetAsFloat(0.335);
    e.MainTable->FieldByName("DESCONTO_PERCENTUAL").SetAsFloat(10);
    // 3 × 0.335 = 1.005, and 10% off leaves 0.9045. The discount value of 0.35 is still in the
    // record but does not count once there is a percentage.
    e.Valor_Total();
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_TOTAL"), 3 * 0.335 - 10 * (3 * 0.335) / 100);
    // No to the question discards the changes and lets B_Sair close the editor, so Edita finds it
    // hidden and does not save.
    driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
    e.B_Sair->Click();
  });
}

TEST_F(AvulsasItensDetalheTest, DifalDeBaseUnicaParaNaoContribuinte) {
  Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (100, 'Cliente Dez', 1)");
  // Links the customer to the entity just created and marks it as not an ICMS contributor, the
  // case in which the single base applies.
  Execute("UPDATE korva_fin.cliente SET id_entidade = 100, nao_contribuinte_icms = 1");
  // The code 6933 makes the DIFAL page visible at the opening; the rates feed the calculation
  // below.
  Execute("UPDATE korva_mat.item_nota_servico SET codigo_natureza_operacao = '6933', "
          "aliq_icms_interna_uf_destino = 18, percentual_icms_inter_part = 100, percentual_combate_pobreza = 2");
  Edita([&](TF_NotasFiscaisAvulsasItensDetalhe& e) {
    EXPECT_TRUE(e.TabDIFAL->TabVisible);
    e.PageControl1->SelectPage(e.TabDIFAL);
    EXPECT_EQ(e.ActiveControl(), e.DBEditBaseDestino);
    e.btnCalculoDifal1->Click();
    // The difference between 18% and the item's 12% is 6% of 1000, which is 60. The 100% share
    // gives all of it to the destination and nothing to the origin; the poverty fund adds 2%, or
    // 20.
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_INTER_UF_DESTINO"), 60);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_INTER_UF_REM"), 0);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_COMBATE_POBREZA"), 20);
    EXPECT_EQ(e.MainTable->FieldByName("FORMA_CALCULO_DIFAL").AsString(), "U");
    // Once values exist, a second calculation asks first. With No the amounts and the form "U"
    // remain as they were.
    driver_.ExpectMessage("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", mrNo);
    e.btnCalculoDifal1->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Scalar("SELECT forma_calculo_difal FROM korva_mat.item_nota_servico").AsString(), "U");
}

// Despite its name the function rounds to cents. 12.3449 has 4 as its third decimal and goes down
// to 12.34, while 12.3449995 is close enough to 12.345 to go up to 12.35.
TEST(TruncarTest, DecidePeloTerceiroDigito) {
  const std::pair<double, double> casos[] = {{12.344, 12.34}, {12.345, 12.35},  {12.3449, 12.34},
                                             {12.3449995, 12.35}, {7.005, 7.01}, {0.125, 0.13}};
  for (const auto& [valor, esperado] : casos) EXPECT_NEAR(notes::Truncar(valor), esperado, 1e-9) << valor;
}

TEST(DesoneracaoServicoTest, RegrasDaResolucao) {
  // The inputs below are copied from one another: `isenta` from `base`, `reduzida` from `isenta`,
  // and so on. A value changed early in the chain also changes the later cases.
  notes::EntradaDesoneracaoServico base;
  base.aliquota = 7;
  base.valorTotal = 1000;
  base.base = 1000;
  base.exigeBeneficio = true;
  base.beneficio = true;
  base.codigoAjuste = "SC810001";
  // Without the resolution: the total at the rate, to the cent; reason and code unchanged.
  notes::Desoneracao semResolucao = notes::CalculaDesoneracaoServico(base, {});
  // The second argument is the relief recorded before, empty here; the result is 1000 × 7% = 70.
  EXPECT_DOUBLE_EQ(semResolucao.valor, 70);
  EXPECT_FALSE(semResolucao.motivo.has_value());
  // Resolution 33, exempt CST with the company's benefit: inside formula, reason 9 and the code.
  notes::EntradaDesoneracaoServico isenta = base;
  isenta.resolucaoSefaz = 1;
  isenta.tipoTributacao = 2;
  const notes::Desoneracao inside = notes::CalculaDesoneracaoServico(isenta, {});
  // The total is taken as already net of the tax: 1000 / 0.93 is about 1075.27, and 7% of that is
  // about 75.27.
  EXPECT_NEAR(inside.valor, 1000 / 0.93 * 0.07, 1e-9);
  EXPECT_EQ(inside.motivo, 9);
  EXPECT_EQ(inside.codigoAjuste, "SC810001");
  // Taxed, no deferral, a reduction type: base 1000, rate 12, reduction 20.
  notes::EntradaDesoneracaoServico reduzida = isenta;
  reduzida.tipoTributacao = 1;
  reduzida.aliquota = 12;
  reduzida.tipoReducao = 1;
  reduzida.reducao = 20;
  // The reduction of 20 brings 12% down to 9.6%, so 1000 × 0.904 / 0.88 is about 1027.27 and the
  // relief is about 27.27.
  EXPECT_NEAR(notes::CalculaDesoneracaoServico(reduzida, {}).valor, 1000 * (1 - 0.12 * 0.8) / 0.88 - 1000, 1e-9);
  // Taxed without the company's benefit: a relief recorded before is cleared.
  notes::EntradaDesoneracaoServico semBeneficio = reduzida;
  semBeneficio.beneficio = false;
  // The earlier relief of 50 with reason 9 must not survive; the result equals an empty
  // Desoneracao, with neither reason nor code.
  const notes::Desoneracao limpa = notes::CalculaDesoneracaoServico(semBeneficio, {50, 9, std::string("X")});
  EXPECT_EQ(limpa, notes::Desoneracao{});
  // A public body keeps the relief as it is under the resolution.
  notes::EntradaDesoneracaoServico orgao = isenta;
  orgao.suframaOuOrgaoPublico = true;
  // The same input without this flag gives about 75.27, so getting back 5, 9 and "X" shows that
  // nothing was recalculated.
  EXPECT_EQ(notes::CalculaDesoneracaoServico(orgao, {5, 9, std::string("X")}),
            (notes::Desoneracao{5, 9, std::string("X")}));
}

}  // namespace
}  // namespace korva::test
