// The placeholders of the boleto observation text of banks and accounts.
#include "edoc/boleto/f_edoc_impressao_boleto.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva::edoc {
namespace {

bool Contem(const std::string& texto, const std::string& marca) { return texto.find(marca) != std::string::npos; }

// Replaces every occurrence, matching case exactly: "<Multa>" is not "<multa>".
std::string Troca(const std::string& texto, const std::string& marca, const std::string& valor) {
  return StringReplace(texto, marca, valor, rfReplaceAll);
}

// One value of a single-row query by title key ("PRG# 9070"); '' when there is no row.
std::string ValorDoTitulo(const std::string& sql, const std::string& campo, double titulo) {
  // A query of its own, so the title selection being printed is not moved. The SQL must have the
  // parameter :titulo.
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName("titulo").SetAsFloat(titulo);
  query.Open();
  return query.IsEmpty() ? "" : query.FieldByName(campo).AsString();
}

// Null counts as zero and prints as zero with two decimals. There is no thousands separator,
// unlike the ",0.00" used for the rebate.
std::string Numero(const Variant& valor) { return FormatFloat("####0.00", valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble()); }

// Takes a real date or a date held as text. Empty gives "", so the placeholder just disappears; a
// text that is no date raises, and the callers then keep their text as it was.
std::string Data(const Variant& valor) {
  if (valor.IsDate()) return FormatDateTime("dd/mm/yyyy", valor.AsDateTime());
  const std::string texto = valor.IsNullOrEmpty() ? "" : valor.AsString();
  if (texto.empty()) return "";
  return FormatDateTime("dd/mm/yyyy", StrToDate(texto));
}

}  // namespace

// The text is searched first, so a title whose observation lacks the placeholder costs no query.
// MAX settles on one note when the title has several: 101 and 105 print 105. A database error
// leaves the placeholder standing instead of stopping the boleto.
std::string TF_eDocImpressaoBoleto::SubstituiNumeroNota(const std::string& texto, double titulo) {
  if (!Contem(texto, "<numero nota>")) return texto;
  try {
    return Troca(texto, "<numero nota>",
                 ValorDoTitulo("SELECT /*PRG# 9070*/ MAX(n.nota_saida) nota_saida"
                               " FROM korva_fin.relacionamento_titulo_receber r, korva_mat.nota_saida n"
                               " WHERE n.sequencial_nota_saida = r.sequencial_nota_saida"
                               "   AND r.sequencial_titulo_receber = :titulo",
                               "NOTA_SAIDA", titulo));
  } catch (const EDatabaseError&) {
    return texto;
  }
}

// Works like SubstituiNumeroNota, through the orders linked to the title; of several orders the
// highest number is printed.
std::string TF_eDocImpressaoBoleto::SubstituiNumeroPedido(const std::string& texto, double titulo) {
  if (!Contem(texto, "<numero pedido>")) return texto;
  try {
    return Troca(texto, "<numero pedido>",
                 ValorDoTitulo("SELECT /*PRG# 9070*/ MAX(p.numero_pedido) numero_pedido"
                               " FROM korva_fin.relacionamento_titulo_receber r, korva_ven.pedido p"
                               " WHERE p.sequencial_pedido = r.sequencial_pedido"
                               "   AND r.sequencial_titulo_receber = :titulo",
                               "NUMERO_PEDIDO", titulo));
  } catch (const EDatabaseError&) {
    return texto;
  }
}

// One query serves both placeholders, so either of them is enough to run it.
std::string TF_eDocImpressaoBoleto::SubstituiCodigoClienteAgente(const std::string& texto, double titulo) {
  if (!Contem(texto, "<codigo cliente>") && !Contem(texto, "<codigo agente>")) return texto;
  std::string resultado = texto;
  try {
    data::Query query;
    query.SQL.SetText(
        "SELECT /*PRG# 9070*/ codigo_cliente, codigo_representante FROM korva_fin.titulo_receber"
        " WHERE sequencial_titulo_receber = :titulo");
    query.ParamByName("titulo").SetAsFloat(titulo);
    query.Open();
    const bool vazio = query.IsEmpty();
    resultado = Troca(resultado, "<codigo cliente>", vazio ? "" : query.FieldByName("CODIGO_CLIENTE").AsString());
    resultado = Troca(resultado, "<codigo agente>", vazio ? "" : query.FieldByName("CODIGO_REPRESENTANTE").AsString());
    return resultado;
  } catch (const EDatabaseError&) {
    // Returns resultado and not texto: a replacement made before the error is kept.
    return resultado;
  }
}

// With flag 1 the placeholder becomes a whole sentence, otherwise the bare amount, zero included.
// A rebate of 50 under flag 1 and option 0 gives the sentence with R$ and 50 to two decimals; a
// zero rebate or another option removes the placeholder.
std::string TF_eDocImpressaoBoleto::SubstituiValorAbatimento(const std::string& texto, double valor, int flag,
                                                             int opcaoValor) {
  ObservacaoValorAbatimento = 0;
  if (!Contem(texto, "<valor abatimento>")) return texto;
  std::string troca;
  if (flag == 1) {
    if (valor > 0 && opcaoValor == 0) troca = " Conceder Abatimento de R$" + FormatFloat(",0.00", valor) + " sobre o Valor do Título";
  } else {
    troca = FormatFloat(",0.00", valor);
  }
  // Records that the placeholder was there, even if nothing was printed for it. PreencheBoleto
  // then leaves the rebate field at 0, so the rebate is not given twice.
  ObservacaoValorAbatimento = 1;
  return Troca(texto, "<valor abatimento>", troca);
}

// The underscore makes this a separate placeholder from the "<valor multa>" of
// SubstituiMultaPercentual; SubstituiObservacao fills both from VALOR_MULTA.
std::string TF_eDocImpressaoBoleto::SubstituiValorMulta(const std::string& texto, const Variant& valorMulta) {
  if (!Contem(texto, "<valor_multa>")) return texto;
  return Troca(texto, "<valor_multa>", Numero(valorMulta));
}

// For 5 days, flag 1 gives "Sujeito a Protesto após 5 dias do Vencimento" and any other flag gives
// "5". Null counts as 0, which prints nothing under flag 1 and "0" otherwise.
std::string TF_eDocImpressaoBoleto::SubstituiDiasProtesto(const std::string& texto, const Variant& dias, int flag) {
  ObservacaoDiasProtesto = 0;
  if (!Contem(texto, "<dias protesto>")) return texto;
  const double quantidade = dias.IsNullOrEmpty() ? 0.0 : dias.AsDouble();
  std::string troca;
  if (flag == 1) {
    if (quantidade > 0) troca = "Sujeito a Protesto após " + FloatToStr(quantidade) + " dias do Vencimento";
  } else {
    troca = FloatToStr(quantidade);
  }
  ObservacaoDiasProtesto = 1;
  return Troca(texto, "<dias protesto>", troca);
}

// All or nothing: if one value cannot be formatted, the text comes back with none of the three
// replaced. "<multa>" and "<percentual multa>" carry the same figure.
std::string TF_eDocImpressaoBoleto::SubstituiMultaPercentual(const std::string& texto, const Variant& valorMulta,
                                                             const Variant& multa) {
  try {
    std::string resultado = Troca(texto, "<valor multa>", Numero(valorMulta));
    resultado = Troca(resultado, "<multa>", Numero(multa));
    return Troca(resultado, "<percentual multa>", Numero(multa));
  } catch (const Exception&) {
    return texto;
  }
}

// Replaces the amount, then the percentage; an error in either returns the text untouched.
std::string TF_eDocImpressaoBoleto::SubstituiMoraDiaria(const std::string& texto, const Variant& mora,
                                                        const Variant& percentual) {
  try {
    return Troca(Troca(texto, "<valor mora diaria>", Numero(mora)), "<percentual mora diaria>", Numero(percentual));
  } catch (const Exception&) {
    return texto;
  }
}

std::string TF_eDocImpressaoBoleto::SubstituiDesconto(const std::string& texto, const Variant& valor,
                                                      const Variant& percentual) {
  try {
    return Troca(Troca(texto, "<valor desconto>", Numero(valor)), "<percentual desconto>", Numero(percentual));
  } catch (const Exception&) {
    return texto;
  }
}

// A null date removes the placeholder, while a date that cannot be read leaves it visible in the
// text.
std::string TF_eDocImpressaoBoleto::SubstituiDataDesconto(const std::string& texto, const Variant& data) {
  if (!Contem(texto, "<data desconto>")) return texto;
  try {
    return Troca(texto, "<data desconto>", Data(data));
  } catch (const Exception&) {
    return texto;
  }
}

std::string TF_eDocImpressaoBoleto::SubstituiDataProtesto(const std::string& texto, const Variant& data) {
  if (!Contem(texto, "<data protesto>")) return texto;
  try {
    return Troca(texto, "<data protesto>", Data(data));
  } catch (const Exception&) {
    return texto;
  }
}

// Each step works on the result of the one before, for the title the selection is on. Besides the
// text it leaves ObservacaoValorAbatimento and ObservacaoDiasProtesto set, so it must run before
// the filling reads them. opcaoValor affects the rebate alone.
std::string TF_eDocImpressaoBoleto::SubstituiObservacao(const std::string& texto, int flag, int opcaoValor) {
  const data::Query& Q = Q_Impressao_Boleto_Laser;
  auto V = [&Q](const char* campo) { return Q.FieldByName(campo).AsVariant(); };
  const double titulo = Q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
  std::string resultado = SubstituiNumeroNota(texto, titulo);
  resultado = SubstituiNumeroPedido(resultado, titulo);
  resultado = SubstituiCodigoClienteAgente(resultado, titulo);
  resultado = SubstituiValorAbatimento(resultado, Q.FieldByName("DESCONTO_ABATIMENTO").AsFloat(), flag, opcaoValor);
  resultado = SubstituiValorMulta(resultado, V("VALOR_MULTA"));
  resultado = SubstituiDiasProtesto(resultado, V("DIAS_PROTESTO"), flag);
  resultado = SubstituiMultaPercentual(resultado, V("VALOR_MULTA"), V("MULTA"));
  resultado = SubstituiMoraDiaria(resultado, V("MORA_DIARIA"), V("PERCENTUAL_MORA_DIARIA"));
  resultado = SubstituiDesconto(resultado, V("VALOR_DESCONTO"), V("DESCONTO"));
  resultado = SubstituiDataDesconto(resultado, V("DATA_DESCONTO"));
  return SubstituiDataProtesto(resultado, V("DATA_PROTESTO"));
}

}  // namespace korva::edoc
