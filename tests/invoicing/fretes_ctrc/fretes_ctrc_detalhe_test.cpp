// The freight-bill editor: a new bill's number and series, the freight value, toll, ICMS and
// totals, the CFOP of the states, the observations, the recipient's address lock, the notes the
// bill carries, and each box's caption and decimals.
#include <functional>
#include <string>
#include <vector>

#include "fretes_ctrc_fixture.h"
#include "invoicing/fretes_ctrc/f_frete_ctrc_nota.h"
#include "invoicing/fretes_ctrc/f_fretes_ctrc_detalhe.h"
#include "support/dialog_lock_watch.h"
#include "platform/data/database.h"

namespace korva::test {
namespace {

using invoicing::TF_Frete_CTRC_Nota;
using invoicing::TF_Fretes_CTRC_Detalhe;

class FretesCtrcDetalheTest : public FretesCtrcFixture {
 protected:
  // Runs `passo` in the editor opened by "&Novo" (novo) or "&Altera" on the current bill, then
  // leaves without storing.
  void NoEditor(bool novo, const std::function<void(TF_Fretes_CTRC_Detalhe&, data::Query&)>& passo) {
    bool aberto = false;
    driver_.OnShowModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& editor) {
      aberto = true;
      passo(editor, Lista().Q_Fretes);
      Lista().Q_Fretes.CancelUpdates();
      editor.B_Sair->Click();
    });
    (novo ? Lista().B_Novo : Lista().B_Altera)->Click();
    EXPECT_TRUE(aberto);
    EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages.front());
  }
};

TEST_F(FretesCtrcDetalheTest, ANewBillIsNumberedAndSeriedByTheCteSetting) {
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie) VALUES (4, 'FRETE', '2')");
  Frete({.chave = 1, .numero = 41});
  struct Caso {
    std::string parametros;
    int numero;
    std::string serie;
  };
  const std::vector<Caso> casos = {
      {"utiliza_cte = 1, identificacao_ambiente_cte = 1, serie_cte = '7'", 42, "7"},
      {"utiliza_cte = 1, identificacao_ambiente_cte = 2, controla_ctrc_empresa = 1, categoria_frete_saida = 4", 42,
       "2"},
      {"utiliza_cte = 1, identificacao_ambiente_cte = 2, controla_ctrc_empresa = 0, categoria_frete_saida = NULL", 42,
       "U"},
      {"utiliza_cte = 0, identificacao_ambiente_cte = 1", 1, "U"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.parametros);
    Execute("UPDATE korva_ven.parametros SET " + c.parametros);
    lista_.reset();
    Mostra();
    NoEditor(true, [&](TF_Fretes_CTRC_Detalhe&, data::Query& f) {
      EXPECT_EQ(f.FieldByName("NUMERO_CTRC").AsInteger(), c.numero);
      EXPECT_EQ(f.FieldByName("SERIE").AsString(), c.serie);
      EXPECT_EQ(f.FieldByName("QUEMPAGA").AsInteger(), 0);
      EXPECT_EQ(f.FieldByName("TIPO_PRECO").AsInteger(), 3);
      EXPECT_EQ(f.FieldByName("SITUACAO_CTE").AsString(), "D");
      EXPECT_FALSE(f.FieldByName("ID_FRETE_CTRC").IsNull());
    });
  }
}

TEST_F(FretesCtrcDetalheTest, ThePriceGivesTheFreightTypeAndTheValuePerTonneRoundedTwice) {
  Mostra();
  NoEditor(true, [](TF_Fretes_CTRC_Detalhe& e, data::Query& f) {
    f.FieldByName("ID_PRECO_FRETE").SetAsFloat(7);
    e.DBNumEdit7Exit(e.DBNumEdit7);
    EXPECT_EQ(f.FieldByName("TIPO_PRECO").AsInteger(), 1) << "TIPO_FRETE 1 is \"Carne\"";
    EXPECT_EQ(e.LabelValorTonelada->Caption, "150,00");
    EXPECT_EQ(e.LabelPrecoFrete->Caption, "SAO PAULO");
    EXPECT_DOUBLE_EQ(f.FieldByName("VALOR_PEDAGIO").AsFloat(), 0) << "the first price of a new bill brings no toll";
    f.FieldByName("PESO_FRETE").SetAsFloat(12345.678);
    e.DBNumEdit11Enter(e.DBNumEdit11);
    EXPECT_DOUBLE_EQ(f.FieldByName("VALOR_SUBTOTAL").AsFloat(), 1851.85);
  });
}

TEST_F(FretesCtrcDetalheTest, AnExistingBillKeepsItsTollOnShowAndTakesTheTollOfANewPrice) {
  Execute("INSERT INTO korva_pec.preco_frete (codigo_empresa, codigo_cidade, tipo_frete, id_preco_frete, valor_frete, "
          "valor_pedagio, complemento_cidade) VALUES (1, 2, 2, 8, 90, 35, 'CAMPINAS')");
  Frete({.chave = 1, .numero = 1});
  Execute("UPDATE korva_pec.frete_ctrc SET id_preco_frete = 7, valor_pedagio = 3");
  Mostra();
  NoEditor(false, [](TF_Fretes_CTRC_Detalhe& e, data::Query& f) {
    EXPECT_DOUBLE_EQ(f.FieldByName("VALOR_PEDAGIO").AsFloat(), 3);
    EXPECT_EQ(e.LabelPrecoFrete->Caption, "SAO PAULO");
    e.DBNumEdit7Enter(e.DBNumEdit7);
    f.FieldByName("ID_PRECO_FRETE").SetAsFloat(8);
    e.DBNumEdit7Exit(e.DBNumEdit7);
    EXPECT_DOUBLE_EQ(f.FieldByName("VALOR_PEDAGIO").AsFloat(), 35);
    EXPECT_EQ(f.FieldByName("TIPO_PRECO").AsInteger(), 2);
  });
}

TEST_F(FretesCtrcDetalheTest, AnUnknownPriceIsRefusedAndCleared) {
  Mostra();
  driver_.ExpectMessage("Código preço frete inválido", mrOk);
  NoEditor(true, [this](TF_Fretes_CTRC_Detalhe& e, data::Query& f) {
    f.FieldByName("ID_PRECO_FRETE").SetAsFloat(99);
    EXPECT_THROW(e.DBNumEdit7Exit(e.DBNumEdit7), EAbort);
    EXPECT_TRUE(f.FieldByName("ID_PRECO_FRETE").IsNull());
    EXPECT_DOUBLE_EQ(e.Valor_Frete, 0);
    (void)this;
  });
}

TEST_F(FretesCtrcDetalheTest, TotalsAddTheIcmsWhenTheTakerPaysItAndARateOfZeroLeavesTheIcms) {
  Execute("UPDATE korva_ven.parametros SET icms_pago_tomador = 1");
  Mostra();
  NoEditor(true, [](TF_Fretes_CTRC_Detalhe& e, data::Query& f) {
    f.FieldByName("VALOR_SUBTOTAL").SetAsFloat(100);
    f.FieldByName("VALOR_PEDAGIO").SetAsFloat(20);
    f.FieldByName("VALOR_ICMS").SetAsFloat(14.40);
    e.Calcula_Total();
    EXPECT_DOUBLE_EQ(f.FieldByName("BASE_CALCULO").AsFloat(), 120);
    EXPECT_DOUBLE_EQ(f.FieldByName("VALOR_TOTAL").AsFloat(), 134.40);

    f.FieldByName("ALIQUOTA").SetAsFloat(0);
    e.DBNumEdit17Exit(e.DBNumEdit17);
    EXPECT_DOUBLE_EQ(f.FieldByName("VALOR_ICMS").AsFloat(), 14.40);
    f.FieldByName("ALIQUOTA").SetAsFloat(12);
    e.DBNumEdit17Exit(e.DBNumEdit17);
    EXPECT_DOUBLE_EQ(f.FieldByName("VALOR_ICMS").AsFloat(), 14.40) << "120 x 12%";
  });
}

TEST_F(FretesCtrcDetalheTest, TheCargoNatureDerivesTheCfopOfTheStatesAndIsRequired) {
  Execute("INSERT INTO korva_ven.natureza_operacao_frete (uf_remetente, uf_destinatario, codigo_natureza_operacao) "
          "VALUES ('MT', 'MT', 5352)");
  Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES (5352, 'FRETE MT', 'S')");
  Mostra();
  driver_.ExpectMessage("A Natureza da Carga é de preenchimento Obrigatório!", mrOk);
  driver_.ExpectMessage("U.F. do Destinatário inexistente ou não Informado!", mrOk);
  NoEditor(true, [](TF_Fretes_CTRC_Detalhe& e, data::Query& f) {
    EXPECT_THROW(e.DBNumEdit9Exit(e.DBNumEdit9), EAbort);
    f.FieldByName("ID_ENTIDADE_REMETENTE").SetAsFloat(10);
    e.DBNumEdit6Exit(e.DBNumEdit6);
    EXPECT_EQ(e.LabelUFRemetente->Caption, "MT");
    f.FieldByName("ID_NATUREZA_CARGA").SetAsFloat(1);
    e.DBNumEdit9Exit(e.DBNumEdit9);
    EXPECT_EQ(e.LabelNaturezaCarga->Caption, "CARNE BOVINA");
    EXPECT_TRUE(f.FieldByName("CODIGO_NATUREZA_OPERACAO").IsNull());

    f.FieldByName("ID_ENTIDADE_DESTINATARIO").SetAsFloat(20);
    e.DBNumEdit8Exit(e.DBNumEdit8);
    EXPECT_EQ(f.FieldByName("UF_DESTINATARIO").AsString(), "SP");
    EXPECT_EQ(f.FieldByName("ENDERECO_DESTINATARIO").AsString(), "AV B 20");
    e.DBNumEdit9Exit(e.DBNumEdit9);
    EXPECT_EQ(f.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString(), "6352");
  });
}

TEST_F(FretesCtrcDetalheTest, OnlyARecipientOfTypeELetsItsPrintedAddressBeTyped) {
  Execute("INSERT INTO korva_ven.entidade (id_entidade, nome, uf, tipo_entidade) VALUES (30, 'OUTRO', 'PR', 'F')");
  Mostra();
  NoEditor(true, [](TF_Fretes_CTRC_Detalhe& e, data::Query& f) {
    f.FieldByName("ID_ENTIDADE_DESTINATARIO").SetAsFloat(20);
    e.DBNumEdit8Exit(e.DBNumEdit8);
    EXPECT_FALSE(e.DBEdit25->ReadOnly);
    EXPECT_FALSE(e.DBEdit27->ReadOnly);
    f.FieldByName("ID_ENTIDADE_DESTINATARIO").SetAsFloat(30);
    e.DBNumEdit8Exit(e.DBNumEdit8);
    EXPECT_TRUE(e.DBEdit25->ReadOnly);
    EXPECT_TRUE(e.DBEdit26->ReadOnly);
    EXPECT_EQ(f.FieldByName("UF_DESTINATARIO").AsString(), "PR");
  });
}

TEST_F(FretesCtrcDetalheTest, TheVehicleFillsMakePlatesAndLocksThemAndAnUnknownOneIsRefused) {
  Mostra();
  driver_.ExpectMessage("O veículo informado não existe cadastrado no módulo patrimonial!", mrOk);
  NoEditor(true, [](TF_Fretes_CTRC_Detalhe& e, data::Query& f) {
    f.FieldByName("CODIGO_VEICULO").SetAsFloat(50);
    e.DBEdit22Exit(e.DBEdit22);
    EXPECT_EQ(f.FieldByName("MARCA_VEICULO").AsString(), "VOLVO CAMINHOES");
    EXPECT_EQ(f.FieldByName("PLACA").AsString(), "ABC1D23");
    EXPECT_EQ(f.FieldByName("UF_PLACA_V").AsString(), "MT");
    EXPECT_EQ(f.FieldByName("PLACA_CARRETA").AsString(), "XYZ9K87");
    EXPECT_EQ(f.FieldByName("DESCRICAO_VEICULO").AsString(), "CAMINHAO FH");
    EXPECT_FALSE(e.DBEdit14->Enabled);
    EXPECT_TRUE(e.DBEdit8->Enabled) << "the plate's town stays editable";
    f.FieldByName("CODIGO_VEICULO").SetAsFloat(77);
    EXPECT_THROW(e.DBEdit22Exit(e.DBEdit22), EAbort);
    EXPECT_TRUE(e.DBEdit14->Enabled);
  });
}

TEST_F(FretesCtrcDetalheTest, TheStandardObservationNeedsRoomAndTheSpecialConditionsFollowTheProducts) {
  Execute("INSERT INTO korva_ven.tipo_conservacao (id_tipo_conservacao, descricao) VALUES (1, 'CONGELADO ')");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, descricao, id_tipo_conservacao) VALUES (5, 'COSTELA', 1)");
  Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida) VALUES (900, 1, 4321)");
  Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto) "
          "VALUES (1, 900, 5)");
  Mostra();
  driver_.ExpectShowMessage("Não há espaço suficiente para colar a Observação padrão!!!");
  NoEditor(true, [](TF_Fretes_CTRC_Detalhe& e, data::Query& f) {
    e.PageControl1->SetActivePageIndex(1);
    e.B_InsereObservacao->Click();
    EXPECT_EQ(f.FieldByName("OBSERVACAO").AsString(), "CARGA SEGURADA");
    f.FieldByName("NOTA_SAIDA_TRANSPORTADA").SetAsFloat(4321);
    e.B_CondicoesEspeciais->Click();
    EXPECT_EQ(f.FieldByName("OBSERVACAO").AsString(), "CARGA SEGURADA\r\nMANTER CONGELADO DE -25C A -15C ");
    f.FieldByName("OBSERVACAO").SetAsString(std::string(93, 'X'));
    Word f8 = VK_F8;
    e.FormKeyDown(&e, f8, {});
    EXPECT_EQ(f.FieldByName("OBSERVACAO").AsString(), std::string(93, 'X'));
  });
}

TEST_F(FretesCtrcDetalheTest, CarriedNotesAreOfOneSpeciesAndTheBillIsStoredBeforeTheFirst) {
  korva::test::DialogLockWatch vigia(korva::data::DatabaseByName("Data_Base"));
  Mostra();
  driver_.ExpectMessage(
      "Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a espécie "
      "NFe!\rSomente é possível inserir notas com a mesma espécie.",
      mrOk);
  driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
  int notas = 0;
  driver_.OnShowModal<TF_Frete_CTRC_Nota>([&](TF_Frete_CTRC_Nota& nota) {
    ++notas;
    data::Query& q = invoicing::F_Fretes_CTRC_Detalhe->Q_FreteCTRCNota;
    if (notas == 1) {
      EXPECT_EQ(q.FieldByName("MODELO_NF").AsString(), "55");
      EXPECT_TRUE(nota.Panel_NotaPropria->Visible);
      nota.DBCheckBox1->Click();
      EXPECT_TRUE(nota.Panel_NotaTerceiros->Visible);
      q.FieldByName("CHAVE_ACESSO_NFE").SetAsString("51260311111111000111550010000012341000012345");
      nota.B_Grava->Click();
    } else {
      q.FieldByName("MODELO_NF").SetAsString("1A");
      nota.DBRadioGroup1Click(nota.DBRadioGroup1);
      EXPECT_TRUE(nota.Panel_Modelo1A->Visible);
      EXPECT_EQ(nota.Height, 300);
      nota.B_Grava->Click();
      nota.B_Sair->Click();
    }
  });
  bool aberto = false;
  driver_.OnShowModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& e) {
    aberto = true;
    data::Query& f = Lista().Q_Fretes;
    f.FieldByName("ID_ENTIDADE_REMETENTE").SetAsFloat(10);
    f.FieldByName("ID_ENTIDADE_DESTINATARIO").SetAsFloat(20);
    f.FieldByName("ID_NATUREZA_CARGA").SetAsFloat(1);
    f.FieldByName("ID_CIDADE_COLETA").SetAsFloat(1);
    f.FieldByName("ID_CIDADE_ENTREGA").SetAsFloat(2);
    f.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsString("6352");
    e.PageControl1->SetActivePageIndex(2);
    e.b_AdicionaNota->Click();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_pec.frete_ctrc"), 1) << "the bill is stored before its first note";
    EXPECT_EQ(e.Q_FreteCTRCNota.RecordCount(), 1);
    e.b_AdicionaNota->Click();
    EXPECT_EQ(e.Q_FreteCTRCNota.RecordCount(), 1);
    Lista().Q_Fretes.CancelUpdates();
    e.B_Sair->Click();
  });
  Lista().B_Novo->Click();
  EXPECT_TRUE(aberto);
  EXPECT_EQ(notas, 2);
  EXPECT_EQ(Scalar("SELECT modelo_nf || '/' || nota_fiscal_propria FROM korva_pec.frete_ctrc_nota").AsString(), "55/0");
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages.front());
  EXPECT_EQ(vigia.ShownWithTheLock(), std::vector<std::string>{});
}

// Every box of the editor has its own caption naming it (none borrows the label before it, a
// code's name or a party's registration), and the figures read as the bill keeps them: weights
// with three decimals, money and rates with two, while the clerk is not typing in them.
TEST_F(FretesCtrcDetalheTest, EachBoxHasItsCaptionAndItsFiguresTheirDecimals) {
  Frete({.chave = 1, .numero = 41});
  Execute("UPDATE korva_pec.frete_ctrc SET peso_fatura = 31.5, peso_frete = 30, total_fatura = 1950, "
          "valor_pedagio = 12 WHERE id_frete_ctrc = 1");
  Mostra();
  NoEditor(false, [](TF_Fretes_CTRC_Detalhe& e, data::Query&) {
    const struct {
      TControl* caixa;
      const char* legenda;
    } legendas[] = {{e.DBEdit25, "Endereço"},       {e.DBEdit26, "Cidade"},        {e.DBEdit27, "UF"},
                    {e.DBEdit15, "Placa Carreta"},  {e.DBNumEdit10, "Frete Peso/Vol"}, {e.DBNumEdit1, "Quantidade"},
                    {e.DBNumEdit2, "Peso (Kg)"},    {e.DBNumEdit4, "Valor da Mercadoria"},
                    {e.LabelValorTonelada, "Valor / Tonelada"}};
    for (const auto& l : legendas) {
      const auto* rotulo = dynamic_cast<const TLabel*>(e.FindComponent("lbl" + l.caixa->Name()));
      ASSERT_NE(rotulo, nullptr) << l.legenda;
      EXPECT_EQ(rotulo->Caption, l.legenda);
      EXPECT_EQ(rotulo->Names(), l.caixa) << l.legenda;
      EXPECT_EQ(rotulo->Parent(), l.caixa->Parent()) << l.legenda;
    }
    const struct {
      TDBEdit* caixa;
      const char* texto;
    } figuras[] = {{e.DBNumEdit2, "31,500"}, {e.DBNumEdit10, "30,000"}, {e.DBNumEdit4, "1.950,00"}, {e.DBNumEdit14, "12,00"}};
    for (const auto& f : figuras) EXPECT_EQ(f.caixa->Text(), f.texto) << f.caixa->Name();
  });
}

}  // namespace
}  // namespace korva::test
