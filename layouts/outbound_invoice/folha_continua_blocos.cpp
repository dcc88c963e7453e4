#include "layouts/outbound_invoice/folha_continua_blocos.h"

#include "frame/korva_lookups.h"
#include "frame/utils/string_utils.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/outbound_invoice/nota_por_job.h"
#include "layouts/outbound_invoice/outbound_steps.h"
#include "platform/base/format.h"
#include "platform/data/query.h"

namespace korva::layouts {

std::string Folha(double folha, double folhas) {
  return "Folha " + FormatFloat("00", folha) + " / " + FormatFloat("00", folhas);
}

double NumeroCampo(const data::DataSet& row, const char* name) {
  const data::Field* field = row.FindField(name);
  return field == nullptr || field->IsNull() ? 0 : field->AsFloat();
}

int FolhasDaNota(int linhas, int porFolha) {
  if (linhas <= 0) return 0;
  if (linhas <= porFolha) return 1;
  const int continuadas = porFolha - 1;
  return 1 + (linhas - porFolha + continuadas - 1) / continuadas;
}

void ReabreParametrosEFrete(TF_Nota_Faturada& form) {
  form.Q_Parametros.Close();
  form.Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
  form.Q_Parametros.Open();
  AbreFreteNota(form);
}

std::string FreteImpresso(TF_Nota_Faturada& form) {
  const bool tipoCliente = form.Q_Frete.Active() && !form.Q_Frete.IsEmpty() &&
                           form.Q_Frete.FieldByName("TIPO_FRETE").AsFloat() == 1;
  if (Parametro(form.Q_Parametros, "IMPRIME_FRETE_NOTA") == 0 && !tipoCliente) return "0,00";
  return FormatFloat("###,###,##0.00", NumeroCampo(form.Q_Imprime_Nota, "FRETE"));
}

int ImprimeResumoIcms(print::TRDprint& printer, TF_Nota_Faturada& form, int linha, int colunaTitulo,
                      const std::array<int, 5>& colunas) {
  printer.Imp(linha, colunaTitulo, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  data::Query& resumo = form.Q_Resumo;
  resumo.Close();
  resumo.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(form.Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  resumo.Open();
  for (resumo.First(); !resumo.Eof(); resumo.Next()) {
    ++linha;
    printer.Imp(linha, colunas[0], AlinhaDireita(resumo.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString(), 7));
    printer.Imp(linha, colunas[1], AlinhaDireita(FormatFloat("#,###,##0.00", NumeroCampo(resumo, "BASE_CALCULO")), 12));
    printer.Imp(linha, colunas[2], AlinhaEsquerda(resumo.FieldByName("OBSERVACAO").AsString(), 22));
    printer.Imp(linha, colunas[3],
                AlinhaDireita(FormatFloat("#,###,##0.00", NumeroCampo(resumo, "IMPOSTO_DEBITADO")), 12));
    printer.Imp(linha, colunas[4], FormatFloat("##0.00", NumeroCampo(resumo, "ALIQUOTA")));
  }
  return linha;
}

void ImprimePautaFiscal(print::TRDprint& printer, TF_Nota_Faturada& form, const std::string& comentario,
                        int primeira, int ultima, int& line) {
  line = primeira;
  data::Query config("Data_Base");
  config.SQL.Add("SELECT " + comentario + " C.tabela_pauta FROM korva.config_korva C");
  config.Open();
  const Variant tabela = config.IsEmpty() ? Variant::Null() : config.FieldByName("tabela_pauta").Value();
  const data::DataSet& note = form.Q_Imprime_Nota;
  data::Query& itens = form.Q_Item_Nota;
  data::Query& reducao = form.Q_VerificaReducao;
  data::Query& pauta = form.Q_VerificaPauta;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    reducao.Close();
    reducao.ParamByName("sequencial_pedido").SetValue(note.FieldByName("SEQUENCIAL_PEDIDO").Value());
    reducao.ParamByName("sequencial_produto").SetValue(itens.FieldByName("SEQUENCIAL_PRODUTO").Value());
    reducao.Open();
    pauta.Close();
    pauta.ParamByName("sequencial_produto").SetValue(itens.FieldByName("SEQUENCIAL_PRODUTO").Value());
    pauta.ParamByName("sequencial_tabela_preco").SetValue(tabela);
    pauta.Open();
    if (pauta.IsEmpty()) continue;
    const double preco = NumeroCampo(pauta, "PRECO");
    if (preco <= NumeroCampo(itens, "VALOR_UNITARIO") || line >= ultima) continue;
    ++line;
    const double diferenca = NumeroCampo(itens, "PESO_LIQUIDO") * preco - NumeroCampo(itens, "TOTAL_ITEM");
    const bool reduz = !reducao.IsEmpty() && !reducao.FieldByName("REDUCAO").IsNull() &&
                       !reducao.FieldByName("ALIQUOTA").IsNull();
    const double fatorReducao = reduz ? reducao.FieldByName("REDUCAO").AsFloat() / 100 : 0;
    const double aliquota = reduz ? reducao.FieldByName("ALIQUOTA").AsFloat() / 100 : 0;
    const double reduzida = diferenca - diferenca * fatorReducao;
    if (line == primeira + 1) printer.Imp(primeira, 2, "Pauta Fiscal:   Produto   Base Calculo   ICMS");
    printer.Imp(line, 16, AlinhaDireita(itens.FieldByName("CODIGO_PRODUTO").AsString(), 7));
    printer.Imp(line, 28, AlinhaDireita(FormatFloat("#,###,##0.00", reduzida), 12));
    printer.Imp(line, 35, AlinhaDireita(FormatFloat("#,###,##0.00", reduzida * aliquota), 12));
  }
}

std::string NumeroContrato(const std::string& comentario, const Variant& sequencialNotaSaida) {
  data::Query contrato("Data_Base");
  contrato.SQL.Add("SELECT " + comentario + " KORVA_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO ");
  contrato.SQL.Add("  FROM KORVA_MAT.NOTA_SAIDA N");
  contrato.SQL.Add(" WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida");
  contrato.ParamByName("seq_nota_saida").SetValue(sequencialNotaSaida);
  contrato.Open();
  return contrato.IsEmpty() ? std::string() : contrato.FieldByName("NUMERO_CONTRATO").AsString();
}

std::optional<std::string> ObservacaoNotaPedido(const std::string& comentario, const Variant& sequencialPedido) {
  data::Query observacao("Data_Base");
  observacao.SQL.Add(" select " + comentario +
                     " REPLACE(observacao_nota,CHR(13),'') observacao from korva_ven.pedido ");
  observacao.SQL.Add("  where sequencial_pedido = :sequencial ");
  observacao.ParamByName("sequencial").SetValue(sequencialPedido);
  observacao.Open();
  if (observacao.IsEmpty()) return std::nullopt;
  return observacao.FieldByName("OBSERVACAO").AsString();
}

std::optional<std::string> CotacaoPedido(const std::string& comentario, const Variant& sequencialPedido) {
  data::Query cotacao("Data_Base");
  cotacao.SQL.Add("SELECT " + comentario + " 'COTACAO ' || I.DESCRICAO || ' R$' desc_cotacao, ");
  cotacao.SQL.Add("       C.VALOR_COTACAO valor_cotacao ");
  cotacao.SQL.Add("  FROM korva_ven.CONTAINER C, korva_ven.INVOICE V, korva_ven.ORDEM_VENDA O, korva_fin.INDICE I ");
  cotacao.SQL.Add(" WHERE C.SEQUENCIAL_PEDIDO = :sequencial_pedido ");
  cotacao.SQL.Add("   AND V.ID_INVOICE = C.ID_INVOICE ");
  cotacao.SQL.Add("   AND O.ID_ORDEM_VENDA = V.NUMERO_ORDEM_VENDA ");
  cotacao.SQL.Add("   AND I.CODIGO_INDICE = O.CODIGO_INDICE ");
  cotacao.ParamByName("sequencial_pedido").SetValue(sequencialPedido);
  cotacao.Open();
  if (cotacao.IsEmpty()) return std::nullopt;
  return cotacao.FieldByName("desc_cotacao").AsString() +
         FormatFloat("###,###,##0.000", NumeroCampo(cotacao, "valor_cotacao"));
}

}  // namespace korva::layouts
