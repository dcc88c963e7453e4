// The invoice's header discount and accessory expenses spread again over its items when a watched
// header total changes, the remainder given to the largest item and the items repriced after a
// header discount; every item's average unit cost recomputed through the item form.
#include <string>

#include "frame/inbound_item_taxes.h"
#include "frame/korva_queries.h"
#include "frame/utils/number_utils.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

constexpr const char* kSqlTributacaoManual = R"(SELECT /*PRG #1754*/ MAX(NVL(TRIBUTACAO_ALTERADA_MANUAL, 0)),
       COUNT(TRIBUTACAO_ALTERADA_MANUAL)
  FROM korva_mat.ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA)";

constexpr const char* kSqlDescontoItens =
    "SELECT /*PRG #1754*/ NVL(SUM(VALOR_DESCONTO_ITEM), 0) FROM korva_mat.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA";

constexpr const char* kSqlItemRecalculo = R"(SELECT /*PRG #1754*/ I.DESPESAS_ACESSORIAS, I.ICMS, I.REDUCAO_ICMS,
       I.BASE_CALCULO_ICMS, I.VALOR_ICMS_NFE, I.VALOR_IPI, I.DESTACA_IPI_BASE_CALCULO_ICMS, I.VALOR_FRETE,
       I.VALOR_MERCADORIA, I.DESCONTO_NOTA, S.CODIGO_TIPO_TRIBUTACAO
  FROM korva_mat.ITEM_ENTRADA I
       LEFT JOIN korva_fis.SITUACAO_TRIBUTARIA S ON S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA
 WHERE I.SEQUENCIAL_ITEM_ENTRADA = :ITEM)";

constexpr const char* kSqlAtualizaItem = R"(BEGIN
  UPDATE korva_mat.ITEM_ENTRADA
     SET DESPESAS_ACESSORIAS = :DESPESAS, ACRESCIMO_NOTA = :DESPESAS, ICMS = :ICMS, REDUCAO_ICMS = :REDUCAO,
         BASE_CALCULO_ICMS = :BASE, VALOR_ICMS_NFE = :VALOR_ICMS, TRIBUTACAO_ALTERADA_MANUAL = 0,
         DESCONTO_NOTA = :DESCONTO, LIBERADO_VALOR_ICMS_NFE = 0, LIBERADO_VALOR_IPI_NFE = 0,
         LIBERADO_VALOR_PIS_NFE = 0, LIBERADO_VALOR_COFINS_NFE = 0, LIBERADO_VALOR_ISS = 0
   WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM;
  COMMIT;
END;)";

constexpr const char* kSqlDistribuicaoFinanceira = R"(BEGIN
  korva_mat.PKG_ITEM_ENTRADA.atualizar_distribuicao_financ(:SEQUENCIAL_ITEM_ENTRADA, :OLD_DESCONTO_NOTA,
                                                           :OLD_DESPESAS_ACESSORIAS, :NEW_DESCONTO_NOTA,
                                                           :NEW_DESPESAS_ACESSORIAS);
  COMMIT;
END;)";

// The item of largest value, when the items add up to the invoice's products and services.
constexpr const char* kSqlMaiorItem = R"(SELECT I.SEQUENCIAL_ITEM_ENTRADA,
       :DESCONTO - (SELECT NVL(SUM(NVL(X.DESCONTO_NOTA, 0)), 0) FROM korva_mat.ITEM_ENTRADA X
                     WHERE X.SEQUENCIAL_NOTA_ENTRADA = :NOTA) DIFERENCA_DESCONTO,
       :DESPESAS - (SELECT NVL(SUM(NVL(X.ACRESCIMO_NOTA, 0)), 0) FROM korva_mat.ITEM_ENTRADA X
                     WHERE X.SEQUENCIAL_NOTA_ENTRADA = :NOTA) DIFERENCA_DESPESAS_ACESSORIAS
  FROM korva_mat.ITEM_ENTRADA I, korva_mat.NOTA_ENTRADA N
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
   AND NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) =
       (SELECT SUM(NVL(X.VALOR_TOTAL, 0)) FROM korva_mat.ITEM_ENTRADA X WHERE X.SEQUENCIAL_NOTA_ENTRADA = :NOTA)
 ORDER BY I.VALOR_TOTAL DESC, I.SEQUENCIAL_ITEM_ENTRADA)";

constexpr const char* kSqlAjustaMaiorItem = R"(BEGIN
  UPDATE korva_mat.ITEM_ENTRADA
     SET DESCONTO_NOTA = NVL(DESCONTO_NOTA, 0) + :DIFERENCA_DESCONTO,
         ACRESCIMO_NOTA = NVL(ACRESCIMO_NOTA, 0) + :DIFERENCA_DESPESAS,
         DESPESAS_ACESSORIAS = NVL(DESPESAS_ACESSORIAS, 0) + :DIFERENCA_DESPESAS
   WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM;
  COMMIT;
END;)";

// What the item's cost split lacks against its value, with the split's last line.
constexpr const char* kSqlDiferencaRateio = R"(SELECT (I.VALOR_TOTAL + NVL(I.DESPESAS_ACESSORIAS, 0) - NVL(I.DESCONTO_NOTA, 0)
          + NVL(I.VALOR_ICMS_ST_RETIDO, 0)) - SUM(O.VALOR) DIFERENCA,
       MAX(O.ID_OBJETO_CUSTO_ITEM_ENTRADA) ID_OBJETO_CUSTO_ITEM_ENTRADA
  FROM korva_mat.ITEM_ENTRADA I, korva_mat.OBJETO_CUSTO_ITEM_ENTRADA O
 WHERE I.SEQUENCIAL_ITEM_ENTRADA = :ITEM
   AND O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
   AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND O.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO
 GROUP BY I.SEQUENCIAL_ITEM_ENTRADA, I.VALOR_TOTAL, I.DESPESAS_ACESSORIAS, I.DESCONTO_NOTA, I.VALOR_ICMS_ST_RETIDO
HAVING I.VALOR_TOTAL + NVL(I.DESPESAS_ACESSORIAS, 0) - NVL(I.DESCONTO_NOTA, 0) <> SUM(O.VALOR))";

constexpr const char* kSqlAjustaRateio = R"(BEGIN
  UPDATE korva_mat.OBJETO_CUSTO_ITEM_ENTRADA SET VALOR = VALOR + :DIFERENCA
   WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID;
  COMMIT;
END;)";

constexpr const char* kSqlItemNota = R"(SELECT I.SEQUENCIAL_ITEM_ENTRADA,
       korva_mat.CALCULA_VALOR_UNITARIO(I.SEQUENCIAL_NOTA_ENTRADA, I.CODIGO_MATERIAL, :DESCONTO_NOTA, :TOTAL_PRODUTOS)
         / DECODE(NVL(I.QUANTIDADE_UND, 0), 0, 1, I.QUANTIDADE_UND) VALOR_UNITARIO
  FROM korva_mat.ITEM_ENTRADA I
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA)";

// The tax types of the first item's IPI, ICMS and PIS situations (no row: the situation is not
// registered).
constexpr const char* kSqlTipoIpi = R"(SELECT /*PRG #1754*/ CODIGO_TIPO_TRIBUTACAO
  FROM korva_fis.SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI = :CST)";

constexpr const char* kSqlTipoIcms = R"(SELECT /*PRG #1754*/ CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA
  FROM korva_fis.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST)";

constexpr const char* kSqlTipoPis = R"(SELECT /*PRG #1754*/ CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO
  FROM korva_fis.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CST)";

double Numero(const data::Field& campo) { return campo.IsNull() ? 0 : campo.AsFloat(); }

int Inteiro(const data::DataSet& linha, const char* coluna) {
  const data::Field& campo = linha.FieldByName(coluna);
  return campo.IsNull() ? 0 : campo.AsInteger();
}

// Whether the item's credited taxes change its cost: a taxed or unregistered IPI situation, else
// a taxed, unregistered or tax-substitution ICMS situation, else a PIS situation taxed at a rate
// above zero or unregistered.
bool CreditoAlteraCusto(const data::DataSet& item) {
  const auto ipi = ConsultaSQL(kSqlTipoIpi, {{"CST", item.FieldByName("SITUACAO_TRIBUTARIA_IPI").Value()}});
  if (ipi->IsEmpty() || Inteiro(*ipi, "CODIGO_TIPO_TRIBUTACAO") == 1) return true;
  const auto icms = ConsultaSQL(kSqlTipoIcms, {{"CST", item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").Value()}});
  if (icms->IsEmpty() || Inteiro(*icms, "CODIGO_TIPO_TRIBUTACAO") == 1 || Inteiro(*icms, "SUBSTITUICAO_TRIBUTARIA") == 1)
    return true;
  const auto pis = ConsultaSQL(kSqlTipoPis, {{"CST", item.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value()}});
  return pis->IsEmpty() ||
         (Inteiro(*pis, "CODIGO_TIPO_TRIBUTACAO") == 1 && Inteiro(*pis, "TRIBUTADO_ALIQUOTA_ZERO") != 1);
}

bool EmEdicao(const data::DataSet& dados) {
  return dados.State() == data::dsEdit || dados.State() == data::dsInsert;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::RecalculaImpostoItens() {
  data::DataSet& nota = *MainTable;
  // 1.
  if (new_despesas_acessorias > 0 && new_total_produtos == 0 && Numero(nota.FieldByName("VALOR_SERVICO")) == 0) {
    MessageDlg("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!", mtError, {mbOK});
    if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
    return;
  }
  // 2.
  const bool iguais = new_total_produtos == old_total_produtos && new_despesas_acessorias == old_despesas_acessorias &&
                      new_descontos == old_descontos;
  const bool semRateio = old_despesas_acessorias <= 0 && new_despesas_acessorias <= 0 && old_descontos <= 0 &&
                         new_descontos <= 0;
  if (iguais || semRateio) return;
  // 3.
  const double chave = SequencialNota();
  const auto manual = ConsultaSQL(kSqlTributacaoManual, {{"NOTA", Variant(chave)}});
  if (manual->Fields(1).AsInteger() == 0) return;
  if (manual->Fields(0).AsInteger() == 1 &&
      MessageDlg("Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão "
                 "reprocessadas e as alterações manuais serão perdidas, deseja continuar?",
                 mtWarning, mbYesNo) != mrYes) {
    if (nota.State() == data::dsBrowse) nota.Edit();
    nota.FieldByName("TOTAL_PRODUTOS").SetAsFloat(old_total_produtos);
    nota.FieldByName("DESCONTOS").SetAsFloat(old_descontos);
    nota.FieldByName("DESPESAS_ACESSORIAS").SetAsFloat(old_despesas_acessorias);
    new_total_produtos = old_total_produtos;
    new_descontos = old_descontos;
    new_despesas_acessorias = old_despesas_acessorias;
    return;
  }
  // 4.
  const double produtos = Numero(nota.FieldByName("TOTAL_PRODUTOS")) + Numero(nota.FieldByName("VALOR_SERVICO"));
  const double despesasNota = Numero(nota.FieldByName("DESPESAS_ACESSORIAS"));
  const double descontoRatear =
      ValorSQL(kSqlDescontoItens, {{"NOTA", Variant(chave)}}).AsDouble() == 0 ? Numero(nota.FieldByName("DESCONTOS")) : 0;
  AbreLista(Q_Item_Entrada);
  for (Q_Item_Entrada.First(); !Q_Item_Entrada.Eof(); Q_Item_Entrada.Next()) {
    const Variant item = Q_Item_Entrada.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value();
    const auto atual = ConsultaSQL(kSqlItemRecalculo, {{"ITEM", item}});
    double aliquota = Numero(atual->FieldByName("ICMS"));
    double reducao = Numero(atual->FieldByName("REDUCAO_ICMS"));
    double base = Numero(atual->FieldByName("BASE_CALCULO_ICMS"));
    double valorIcms = Numero(atual->FieldByName("VALOR_ICMS_NFE"));
    const double ipiBase =
        atual->FieldByName("DESTACA_IPI_BASE_CALCULO_ICMS").AsInteger() == 1 ? Numero(atual->FieldByName("VALOR_IPI")) : 0;
    const data::Field* naoConsidera = Q_Item_Entrada.FindField("NAO_CONSIDERA_DESCONTO");
    double desconto = 0;
    double despesas = 0;
    CalculaImpostoItemEntrada(aliquota, reducao, base, descontoRatear, Numero(atual->FieldByName("VALOR_MERCADORIA")),
                              produtos, despesasNota, Numero(atual->FieldByName("VALOR_FRETE")), ipiBase,
                              atual->FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger(), 0, desconto, despesas, valorIcms,
                              1, 1, chave, item.AsDouble(), naoConsidera != nullptr ? naoConsidera->AsInteger() : 0, 0, 0, 0);
    ExecutaSQL(kSqlAtualizaItem, {{"DESPESAS", Variant(despesas)},
                                  {"ICMS", Variant(aliquota)},
                                  {"REDUCAO", Variant(reducao)},
                                  {"BASE", Variant(base)},
                                  {"VALOR_ICMS", Variant(valorIcms)},
                                  {"DESCONTO", Variant(desconto)},
                                  {"ITEM", item}});
    ExecutaSQL(kSqlDistribuicaoFinanceira, {{"SEQUENCIAL_ITEM_ENTRADA", item},
                                            {"OLD_DESCONTO_NOTA", Variant(Numero(Q_Item_Entrada.FieldByName("DESCONTO_NOTA")))},
                                            {"OLD_DESPESAS_ACESSORIAS",
                                             Variant(Numero(Q_Item_Entrada.FieldByName("DESPESAS_ACESSORIAS")))},
                                            {"NEW_DESCONTO_NOTA", Variant(desconto)},
                                            {"NEW_DESPESAS_ACESSORIAS", Variant(despesas)}});
  }
  // 5.
  AjustaDiferencaRateioNota(Numero(nota.FieldByName("DESCONTOS")), despesasNota, chave);
  // 6.
  AbreLista(Q_Item_Entrada);
  b_gera_tributacaoClick(b_gera_tributacao);
  old_total_produtos = new_total_produtos;
  old_descontos = new_descontos;
  old_despesas_acessorias = new_despesas_acessorias;
}

void TF_Nota_Entrada_Detalhe_Novo::AjustaDiferencaRateioNota(double desconto, double despesas, double nota) {
  // 1. The rounding remainder of the shares goes to the largest item.
  double ajustado = 0;
  if (desconto > 0 || despesas > 0) {
    const auto maior = ConsultaSQL(kSqlMaiorItem, {{"NOTA", Variant(nota)},
                                                  {"DESCONTO", Variant(desconto)},
                                                  {"DESPESAS", Variant(despesas)}});
    if (!maior->IsEmpty()) {
      const double diferencaDesconto = Arredondar(2, maior->FieldByName("DIFERENCA_DESCONTO").AsFloat());
      const double diferencaDespesas = Arredondar(2, maior->FieldByName("DIFERENCA_DESPESAS_ACESSORIAS").AsFloat());
      if (diferencaDesconto != 0 || diferencaDespesas != 0) {
        ajustado = maior->FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat();
        ExecutaSQL(kSqlAjustaMaiorItem, {{"DIFERENCA_DESCONTO", Variant(diferencaDesconto)},
                                         {"DIFERENCA_DESPESAS", Variant(diferencaDespesas)},
                                         {"ITEM", Variant(ajustado)}});
      }
    }
  }
  // 2. That item's cost split follows it, on its last line.
  if (ajustado != 0) {
    const auto rateio = ConsultaSQL(kSqlDiferencaRateio, {{"ITEM", Variant(ajustado)}});
    if (!rateio->IsEmpty() && Numero(rateio->FieldByName("DIFERENCA")) != 0)
      ExecutaSQL(kSqlAjustaRateio, {{"DIFERENCA", rateio->FieldByName("DIFERENCA").Value()},
                                    {"ID", rateio->FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA").Value()}});
  }
  // 3. A header discount reprices every item.
  data::DataSet& cabecalho = *MainTable;
  const double descontos = Numero(cabecalho.FieldByName("DESCONTOS"));
  if (descontos <= 0) return;
  const auto itens = ConsultaSQL(kSqlItemNota, {{"NOTA", Variant(nota)},
                                               {"DESCONTO_NOTA", Variant(descontos)},
                                               {"TOTAL_PRODUTOS", cabecalho.FieldByName("TOTAL_PRODUTOS").Value()}});
  for (; !itens->Eof(); itens->Next())
    ExecutaSQL("UPDATE korva_mat.ITEM_ENTRADA SET VALOR_UNITARIO = :VALOR WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM",
               {{"VALOR", itens->FieldByName("VALOR_UNITARIO").Value()},
                {"ITEM", itens->FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value()}});
}

void TF_Nota_Entrada_Detalhe_Novo::atualizaDadosCustoMedioUnitario() {
  AbreLista(Q_Item_Entrada);
  Q_Item_Entrada.First();
  if (Q_Item_Entrada.IsEmpty() || !CreditoAlteraCusto(Q_Item_Entrada)) return;
  RecalculaCustoMedioItens();
}

void TF_Nota_Entrada_Detalhe_Novo::RecalculaCustoMedioItens() {
  MainTable = &lista_.Q_Nota_Entrada;
  AbreLista(Q_Item_Entrada);
  // The return-bulletin checks of the item no longer apply until the category is read again.
  solicita_boletim_ocorrencia = 0;
  // A caller that opened the transaction (an XML import still writing the invoice) commits or
  // rolls back the whole invoice: no item may commit it half-way.
  struct RestauraMarca {
    bool& marca;
    const bool anterior;
    ~RestauraMarca() { marca = anterior; }
  } restaura{gravaNaTransacaoDoChamador_, gravaNaTransacaoDoChamador_};
  if (data::DatabaseByName("Data_Base").InTransaction()) gravaNaTransacaoDoChamador_ = true;
  for (Q_Item_Entrada.First(); !Q_Item_Entrada.Eof(); Q_Item_Entrada.Next()) {
    itemForm_->MainTable = &Q_Item_Entrada;
    MainTable = &lista_.Q_Nota_Entrada;
    Q_Item_Entrada.Edit();
    try {
      itemForm_->Valor_Unitario(this);
      // The item's checks and its writing run as for an item saved in the item form.
      Q_Item_Entrada.Post();
    } catch (...) {
      // The items before keep their new cost; this one is left as it was stored.
      if (EmEdicao(Q_Item_Entrada)) Q_Item_Entrada.Cancel();
      throw;
    }
  }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit7Exit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) return;
  if (Numero(nota.FieldByName("TOTAL_PRODUTOS")) > 0) Valor_Total(this);
  new_total_produtos = Numero(nota.FieldByName("TOTAL_PRODUTOS"));
  RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit9Enter(TObject* /*Sender*/) {
  old_despesas_acessorias = Numero(MainTable->FieldByName("DESPESAS_ACESSORIAS"));
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit9Exit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) return;
  new_despesas_acessorias = Numero(nota.FieldByName("DESPESAS_ACESSORIAS"));
  if (Numero(nota.FieldByName("TOTAL_PRODUTOS")) > 0) Valor_Total(this);
  RecalculaImpostoItens();
}

}  // namespace korva::purchasing
