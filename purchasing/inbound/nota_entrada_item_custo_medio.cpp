// The average unit cost of an inbound item ("Custo Médio Unitário"): the item's goods and IPI, its
// shares of the invoice's accessory expenses and discount, its freight, the ICMS ST it adds and
// its DIFAL, less the taxes it credits, over its stock quantity. An invoice that complements
// another one adds the costs of the same material over the whole chain of complements and
// divides them by the quantity of the item nearest the chain's origin. With asset control the
// asset's depreciation base follows the cost.
#include <cmath>
#include <set>
#include <string>

#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/validacoes_imposto_entrada.h"

namespace korva::purchasing {

namespace {

// The invoices that complement a given invoice, with each one's partner by its own category.
constexpr const char* kSqlNFComplementar = R"(SELECT NE2.SEQUENCIAL_NOTA_ENTRADA, NE2.CODIGO_EMPRESA, NE2.NOTA_ENTRADA,
       NE2.SERIE, NE2.CODIGO_FORNECEDOR, NE2.CODIGO_CLIENTE,
       DECODE(NVL(C2.DEVOLUCAO, 0), 0, NE2.CODIGO_FORNECEDOR, NE2.CODIGO_CLIENTE) COD_CLI_FOR,
       NVL(C2.DEVOLUCAO, 0) DEVOLUCAO
  FROM korva_mat.NOTA_ENTRADA NE, korva_mat.NOTA_ENTRADA NE2, korva_mat.CATEGORIA_NOTA_ENTRADA C2
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NE.CODIGO_EMPRESA = :EMPRESA
   AND NE2.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA
   AND NE2.SERIE_COMPLEMENTO = NE.SERIE
   AND DECODE(:DEVOLUCAO, 0, NE2.CODIGO_FORNECEDOR, NE2.CODIGO_CLIENTE) = :CLI_FOR
   AND C2.SEQUENCIAL_CATEGORIA_ENTRADA (+) = NE2.SEQUENCIAL_CATEGORIA_ENTRADA)";

// The invoice a given invoice complements, with its partner by its own category.
constexpr const char* kSqlNFOrigem = R"(SELECT NE.SEQUENCIAL_NOTA_ENTRADA, NE.CODIGO_EMPRESA, NE.NOTA_ENTRADA, NE.SERIE,
       DECODE(NVL(C.DEVOLUCAO, 0), 0, NE.CODIGO_FORNECEDOR, NE.CODIGO_CLIENTE) COD_CLI_FOR,
       NVL(C.DEVOLUCAO, 0) DEVOLUCAO
  FROM korva_mat.NOTA_ENTRADA NE2, korva_mat.NOTA_ENTRADA NE, korva_mat.CATEGORIA_NOTA_ENTRADA C
 WHERE NE2.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NE2.CODIGO_EMPRESA = :EMPRESA
   AND NE2.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA
   AND NE2.SERIE_COMPLEMENTO = NE.SERIE
   AND DECODE(:DEVOLUCAO, 0, NE.CODIGO_FORNECEDOR, NE.CODIGO_CLIENTE) = :CLI_FOR
   AND C.SEQUENCIAL_CATEGORIA_ENTRADA (+) = NE.SEQUENCIAL_CATEGORIA_ENTRADA)";

// The items of one material on one invoice, with the invoice's totals as the item sees them.
constexpr const char* kSqlNFItem = R"(SELECT N.CODIGO_INDICE, N.DATA_EMISSAO, N.CODIGO_EMPRESA,
       N.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA, N.DESCONTOS DESCONTOS_NOTA,
       N.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, N.FRETE FRETE_NOTA, I.*
  FROM korva_mat.NOTA_ENTRADA N, korva_mat.ITEM_ENTRADA I
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL)";

// The discounts given on the invoice's other items.
constexpr const char* kSqlDescontoOutrosItens = R"(SELECT NVL(SUM(VALOR_DESCONTO_ITEM), 0)
  FROM korva_mat.ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND SEQUENCIAL_ITEM_ENTRADA <> :SEQUENCIAL_ITEM_ENTRADA)";

// x to two decimals, halves away from zero, as the text "0.00" of x read back gives it.
double R2(double valor) { return StrToFloat(FormatFloat("0.00", valor)); }

double Valor(const data::DataSet& linha, const char* coluna) {
  const data::Field& campo = linha.FieldByName(coluna);
  return campo.IsNull() ? 0 : campo.AsFloat();
}

int Marca(const data::DataSet& linha, const char* coluna) {
  const data::Field& campo = linha.FieldByName(coluna);
  return campo.IsNull() ? 0 : campo.AsInteger();
}

// One invoice of a complement chain: its key, company, partner and whether it is a return.
struct EloCadeia {
  double nota = 0;
  double empresa = 0;
  double cliFor = 0;
  int devolucao = 0;
};

// Opens `consulta` for the invoice of `elo`; when it has a row, `elo` becomes that row's invoice.
bool Segue(data::Query& consulta, EloCadeia& elo) {
  consulta.Close();
  consulta.ParamByName("EMPRESA").SetAsFloat(elo.empresa);
  consulta.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(elo.nota);
  consulta.ParamByName("DEVOLUCAO").SetAsInteger(elo.devolucao);
  consulta.ParamByName("CLI_FOR").SetAsFloat(elo.cliFor);
  consulta.Open();
  if (consulta.IsEmpty()) return false;
  elo.nota = Valor(consulta, "SEQUENCIAL_NOTA_ENTRADA");
  elo.empresa = Valor(consulta, "CODIGO_EMPRESA");
  elo.cliFor = Valor(consulta, "COD_CLI_FOR");
  elo.devolucao = Marca(consulta, "DEVOLUCAO");
  return true;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::construirCustoMedio() {
  DBEdit10 = Add<TDBEdit>("DBEdit10", pnlItem);
  DBEdit10->SetDataSource(&detalhe_.DS_Item_Entrada);
  DBEdit10->SetDataField("VALOR_UNITARIO");
  DBEdit10->Enabled = false;
  Q_NF_Complementar.Name = "Q_NF_Complementar";
  Q_NF_Complementar.SQL.SetText(kSqlNFComplementar);
  Q_NF_Origem.Name = "Q_NF_Origem";
  Q_NF_Origem.SQL.SetText(kSqlNFOrigem);
  Q_NF_Item.Name = "Q_NF_Item";
  Q_NF_Item.SQL.SetText(kSqlNFItem);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario(TObject* /*Sender*/) {
  if (MainTable == nullptr || !MainTable->Active()) return;
  if (MainTable->State() != data::dsEdit && MainTable->State() != data::dsInsert) return;
  CustoCadeia(*MainTable, *detalhe_.MainTable, [this](data::DataSet& linha, bool) { return CustoItemNota(linha); });
  // 6.
  if (Custo_medio_unit_new > 0) Base_Depreciacao_Bem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario_DePara(data::DataSet& item, data::DataSet& nota) {
  if (item.State() != data::dsEdit && item.State() != data::dsInsert) return;
  CustoCadeia(item, nota, [this, &nota](data::DataSet& linha, bool editada) {
    return editada ? CustoItemNotaDePara(linha, nota) : CustoItemNotaDePara(linha, linha);
  });
  if (Custo_medio_unit_new > 0) Base_Depreciacao_Bem(item);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CustoCadeia(
    data::DataSet& item, data::DataSet& nota, const std::function<double(data::DataSet& linha, bool editada)>& custoDe) {
  // 1. The edited invoice and its partner: its customer on a return, its supplier otherwise.
  EloCadeia elo;
  elo.nota = Valor(nota, "SEQUENCIAL_NOTA_ENTRADA");
  elo.empresa = Valor(nota, "CODIGO_EMPRESA");
  if (elo.nota != 0) {
    const Variant devolucao = BuscaValor("korva_mat.categoria_nota_entrada", "devolucao", "sequencial_categoria_entrada",
                                         "", nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
    elo.devolucao = devolucao.IsNullOrEmpty() ? 0 : devolucao.AsInteger();
  }
  elo.cliFor = Valor(nota, elo.devolucao != 0 ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR");
  const double editada = elo.nota;

  // 2. Forward to the last complement. A chain that comes back to an invoice already visited
  // ends there.
  std::set<double> visitadas{elo.nota};
  for (EloCadeia seguinte = elo; Segue(Q_NF_Complementar, seguinte) && visitadas.insert(seguinte.nota).second;)
    elo = seguinte;
  Q_NF_Complementar.Close();

  // 3. Back to the origin, adding the material's cost on every invoice of the chain.
  double custo = 0;
  double quantidade = 0;
  visitadas.clear();
  do {
    if (!visitadas.insert(elo.nota).second) break;
    if (elo.nota != editada) {
      Q_NF_Item.Close();
      Q_NF_Item.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(elo.nota);
      Q_NF_Item.ParamByName("CODIGO_MATERIAL").SetValue(item.FieldByName("CODIGO_MATERIAL").Value());
      Q_NF_Item.Open();
      if (!Q_NF_Item.IsEmpty()) {
        custo = R2(custoDe(Q_NF_Item, false) + custo);
        quantidade = Valor(Q_NF_Item, "QUANTIDADE_UND");
      }
      Q_NF_Item.Close();
    } else {
      item.FieldByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
      item.FieldByName("TOTAL_PRODUTOS_NOTA").SetValue(nota.FieldByName("TOTAL_PRODUTOS").Value());
      item.FieldByName("DESCONTOS_NOTA").SetValue(nota.FieldByName("DESCONTOS").Value());
      item.FieldByName("DESPESAS_ACESSORIAS_NOTA").SetValue(nota.FieldByName("DESPESAS_ACESSORIAS").Value());
      item.FieldByName("FRETE_NOTA").SetValue(nota.FieldByName("FRETE").Value());
      custo = R2(custoDe(item, true) + custo);
      quantidade = Valor(item, "QUANTIDADE_UND");
    }
  } while (Segue(Q_NF_Origem, elo));
  Q_NF_Origem.Close();

  // 4. and 5. An item without quantity takes the whole cost.
  if (quantidade == 0) quantidade = 1;
  Custo_medio_unit_old = Valor(item, "VALOR_UNITARIO");
  item.FieldByName("VALOR_UNITARIO").SetAsFloat(custo / quantidade);
  Custo_medio_unit_new = item.FieldByName("VALOR_UNITARIO").AsFloat();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Base_Depreciacao_Bem() { Base_Depreciacao_Bem(*MainTable); }

void TF_Nota_Entrada_Detalhe_Item_Novo::Base_Depreciacao_Bem(data::DataSet& item) {
  if (controle_patrimonial != 1) return;
  const auto mudou = [&item](const char* coluna) {
    const data::Field& campo = item.FieldByName(coluna);
    const Variant antes = campo.OldValue();
    return (antes.IsNullOrEmpty() ? 0 : antes.AsDouble()) != Valor(item, coluna);
  };
  const double base = Valor(item, "VALOR_BASE_DEPRECIACAO_BEM");
  if (base != 0 && !mudou("VALOR_UNITARIO_ITEM") && !mudou("QUANTIDADE_CONVERSAO") && !mudou("VALOR_BASE_CIAP_BEM") &&
      Custo_medio_unit_old == Custo_medio_unit_new)
    return;
  item.FieldByName("VALOR_BASE_DEPRECIACAO_BEM")
      .SetAsFloat(Valor(item, "VALOR_UNITARIO") - Valor(item, "VALOR_BASE_CIAP_BEM"));
}

double TF_Nota_Entrada_Detalhe_Item_Novo::CustoItemNota(data::DataSet& item) {
  const double mercadoria = Valor(item, "VALOR_MERCADORIA");
  const double produtosNota = Valor(item, "TOTAL_PRODUTOS_NOTA");
  const double participacao = produtosNota == 0 ? 0 : mercadoria * 100 / produtosNota;
  // While the invoice's items carry discounts of their own, the invoice's discount is their sum
  // and the goods values are already net of them: no share of it is taken again.
  const double desconto =
      DescontosDosItens(item) != 0 ? 0 : R2(Valor(item, "DESCONTOS_NOTA") * participacao / 100);
  const double despesas = R2(Valor(item, "DESPESAS_ACESSORIAS_NOTA") * participacao / 100);
  const double frete = R2(Valor(item, "VALOR_FRETE"));

  const double creditoIpi = Marca(item, "CREDITA_IPI") == 1 ? R2(Valor(item, "IPI") * mercadoria / 100) : 0;
  double creditoIcms = 0;
  if (Marca(item, "CREDITA_ICMS") == 1) {
    const double liquido = R2(mercadoria) - desconto;
    const double aliquota = R2(Valor(item, "ICMS"));
    const double base = R2(liquido - liquido * R2(Valor(item, "REDUCAO_ICMS")) / 100);
    // A base that rounds to nothing (a full reduction) takes the credit on the unreduced value.
    creditoIcms = base != 0 ? R2(aliquota * base / 100) : R2(liquido * aliquota / 100);
  }
  const double creditoPis = Marca(item, "CREDITA_PIS") == 1 ? R2(Valor(item, "VALOR_PIS_NFE")) : 0;
  const double creditoCofins = Marca(item, "CREDITA_COFINS") == 1 ? R2(Valor(item, "VALOR_COFINS_NFE")) : 0;

  double st = 0;
  double stRetido = 0;
  if (Marca(item, "CREDITA_ICMS_ST") == 1) {
    st = R2(Valor(item, "VALOR_ICMS_ST"));
    // The retained ST counts only where the item carries no ST of its own.
    if (Valor(item, "VALOR_ICMS_ST_RETIDO") > 0 && Valor(item, "VALOR_ICMS_ST") == 0)
      stRetido = R2(Valor(item, "VALOR_ICMS_ST_RETIDO"));
  }

  CalculaDifAliquotaItem();
  const double difal = R2(Valor(item, "VALOR_DIFERENCIAL_ALIQUOTA"));

  return R2(R2(mercadoria) + R2(Valor(item, "VALOR_IPI")) - creditoIpi - creditoIcms - creditoPis - creditoCofins -
            desconto + despesas + frete + st + stRetido + difal);
}

double TF_Nota_Entrada_Detalhe_Item_Novo::TruncaCentavos(double x) {
  const double inteiro = std::trunc(x);
  return inteiro + std::trunc((x - inteiro) * 100 + 0.0001) / 100;
}

double TF_Nota_Entrada_Detalhe_Item_Novo::CustoItemNotaDePara(data::DataSet& item, data::DataSet& nota) {
  // The goods before the item discount, and the item's share of the invoice cut to two decimals.
  const double bruto = Valor(item, "VALOR_MERCADORIA") + Valor(item, "VALOR_DESCONTO_ITEM");
  const double produtosNota = Valor(item, "TOTAL_PRODUTOS_NOTA");
  const double participacao = produtosNota == 0 ? 0 : TruncaCentavos(bruto * 100 / produtosNota);
  const double desconto = R2(Valor(item, "DESCONTOS_NOTA") * participacao / 100);
  const double despesas = R2(Valor(item, "DESPESAS_ACESSORIAS_NOTA") * participacao / 100);
  const double frete = R2(Valor(item, "VALOR_FRETE"));
  const double creditoIpi =
      Marca(item, "CREDITA_IPI") == 1 ? R2(Valor(item, "IPI") * Valor(item, "VALOR_MERCADORIA") / 100) : 0;
  double creditoIcms = 0;
  if (Marca(item, "CREDITA_ICMS") == 1) {
    const double liquido = R2(bruto) - desconto;
    const double aliquota = R2(Valor(item, "ICMS"));
    const double base = R2(liquido - liquido * R2(Valor(item, "REDUCAO_ICMS")) / 100);
    creditoIcms = base != 0 ? R2(aliquota * base / 100) : R2(liquido * aliquota / 100);
  }
  const double creditoPis = Marca(item, "CREDITA_PIS") == 1 ? R2(Valor(item, "VALOR_PIS_NFE")) : 0;
  const double creditoCofins = Marca(item, "CREDITA_COFINS") == 1 ? R2(Valor(item, "VALOR_COFINS_NFE")) : 0;
  double st = 0;
  double stRetido = 0;
  if (Marca(item, "CREDITA_ICMS_ST") == 1) {
    st = R2(Valor(item, "VALOR_ICMS_ST"));
    if (Valor(item, "VALOR_ICMS_ST_RETIDO") > 0 && Valor(item, "VALOR_ICMS_ST") == 0)
      stRetido = R2(Valor(item, "VALOR_ICMS_ST_RETIDO"));
  }
  // The DIFAL of the row costed, on its own invoice.
  if (item.State() == data::dsEdit || item.State() == data::dsInsert) CalculaDifAliquotaItem(item, nota);
  const double difal = R2(Valor(item, "VALOR_DIFERENCIAL_ALIQUOTA"));
  return R2(R2(bruto) + R2(Valor(item, "VALOR_IPI")) - creditoIpi - creditoIcms - creditoPis - creditoCofins -
            desconto + despesas + frete + st + stRetido + difal);
}

double TF_Nota_Entrada_Detalhe_Item_Novo::DescontosDosItens(data::DataSet& item) {
  data::Query outros;
  outros.SQL.SetText(kSqlDescontoOutrosItens);
  outros.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Valor(item, "SEQUENCIAL_NOTA_ENTRADA"));
  outros.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Valor(item, "SEQUENCIAL_ITEM_ENTRADA"));
  outros.Open();
  return outros.Fields(0).AsFloat() + Valor(item, "VALOR_DESCONTO_ITEM");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDifAliquotaItem() {
  CalculaDifAliquotaItem(*MainTable, *detalhe_.MainTable);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDifAliquotaItem(data::DataSet& item, data::DataSet& nota) {
  std::string forma;
  if (detalhe_.solicita_boletim_ocorrencia == 1) {
    forma = item.FieldByName("FORMA_CALCULO_DIFAL").AsString();
  } else {
    forma = BuscaFormaCalculoDifal(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                                   nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString(),
                                   nota.FieldByName("UF_EMPRESA").AsString(), Valor(nota, "CODIGO_FORNECEDOR"),
                                   Valor(item, "CODIGO_MATERIAL"), Valor(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"),
                                   Valor(nota, "NATUREZA_ESTABELECIMENTO"), Valor(nota, "ENQUADRAMENTO"),
                                   Valor(item, "ID_CLASSIFICACAO_FISCAL"), Valor(item, "CODIGO_NATUREZA_OPERACAO"),
                                   Valor(nota, "DATA_ENTRADA"));
    item.FieldByName("FORMA_CALCULO_DIFAL").SetAsString(forma);
  }
  if (!(Valor(item, "VALOR_MERCADORIA") > 0)) return;
  double valor = 0;
  double base = 0;
  CalculaDifAliquota(forma, valor, base, Valor(item, "BASE_CALCULO_ICMS"), Valor(item, "DIFERENCIAL_ALIQUOTA"),
                     Valor(item, "ALIQUOTA_ESTADO_ORIGEM"), Valor(item, "ALIQUOTA_ICMS_INTERNO"),
                     Marca(item, "LIBERA_BASE_DIF_ALIQUOTA") == 1 ? 1 : 0, Valor(item, "BASE_DIFERENCIAL_ALIQUOTA"));
  item.FieldByName("VALOR_DIFERENCIAL_ALIQUOTA").SetAsFloat(valor);
  item.FieldByName("BASE_DIFERENCIAL_ALIQUOTA").SetAsFloat(base);
}

}  // namespace korva::purchasing
