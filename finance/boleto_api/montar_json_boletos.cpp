#include "finance/boleto_api/montar_json_boletos.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>

#include "frame/utils/fmx_utils.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaximoMensagens = 8;
constexpr int kTamanhoMensagem = 70;

bool CampoFlutuante(const data::Field& campo) {
  return campo.DataType() == data::ftFloat || campo.DataType() == data::ftCurrency;
}

bool CampoInteiro(const data::Field& campo) {
  return campo.DataType() == data::ftInteger || campo.DataType() == data::ftLargeint;
}

// The value a field gets when its column is missing.
Json ValorPadrao(TJSONTipoCampo tipo) {
  switch (tipo) {
    case tpString: return "";
    case tpBoolean: return false;
    case tpDate:
    case tpDateTime: return nullptr;
    default: return 0;
  }
}

data::Field* ColunaDoCampo(const data::DataSet& dataSet, const TDeDadosParaJSON& entrada) {
  if (entrada.NomeColunaDataSet().empty()) return nullptr;
  return dataSet.FindField(entrada.NomeColunaDataSet());
}

// The two builders write the same types slightly differently.
enum class Destino { Registro, Impressao };

// Writes one entry of the map into `objeto`; some types write nothing for some column kinds.
void EscreverCampo(Json& objeto, const data::DataSet& dataSet, const TDeDadosParaJSON& entrada, Destino destino) {
  const std::string& nome = entrada.NomeColunaAPI();
  data::Field* campo = ColunaDoCampo(dataSet, entrada);
  if (campo == nullptr) {
    if (destino == Destino::Impressao && entrada.TipoDoCampoJSON() == tpMoney) return;
    objeto[nome] = ValorPadrao(entrada.TipoDoCampoJSON());
    return;
  }
  switch (entrada.TipoDoCampoJSON()) {
    case tpString:
      objeto[nome] = destino == Destino::Registro ? ReplaceStr(campo->AsString(), "Á", "A") : campo->AsString();
      return;
    case tpNumeric:
      if (CampoFlutuante(*campo)) {
        if (destino == Destino::Registro)
          objeto[nome] = campo->AsString();
        else
          objeto[nome] = campo->AsFloat();
      } else if (CampoInteiro(*campo)) {
        objeto[nome] = campo->AsLargeInt();
      }
      return;
    case tpInteger: objeto[nome] = campo->AsLargeInt(); return;
    case tpBoolean: objeto[nome] = campo->AsBoolean(); return;
    case tpDate:
      if (Trim(campo->Text()).empty())
        objeto[nome] = nullptr;
      else
        objeto[nome] = FormatDateTime("dd-mm-yyyy", campo->AsDateTime());
      return;
    case tpDateTime:
      if (Trim(campo->Text()).empty())
        objeto[nome] = nullptr;
      else
        objeto[nome] = FormatDateTime(destino == Destino::Registro ? "dd-mm-yyyy\"T\"hh:nn:ss.zzz"
                                                                    : "dd-mm-yyyy\"T\"hh:nn:ss:zzz",
                                      campo->AsDateTime());
      return;
    case tpMoney:
      if (destino == Destino::Registro && CampoFlutuante(*campo))
        objeto[nome] = FormatFloat("#,##0.00", campo->AsFloat());
      return;
  }
}

// Characters of the texts travel as themselves (no \u escapes); a byte that is no UTF-8 is
// replaced rather than failing the whole request.
std::string Texto(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The first column of the first row of `sql` for the title, as text; nullopt when the database
// refuses the statement. No row gives "".
std::optional<std::string> ValorDoTitulo(const std::string& sql, const Variant& titulo, const std::string& coluna) {
  try {
    data::Query query;
    query.SQL.SetText(sql);
    query.ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(titulo);
    query.Open();
    if (query.IsEmpty()) return std::string();
    return query.FieldByName(coluna).AsString();
  } catch (const EDatabaseError&) {
    return std::nullopt;
  }
}

std::string Substituir(const std::string& texto, const std::string& marcador,
                       const std::optional<std::string>& valor) {
  if (!valor) return texto;
  return ReplaceStr(texto, marcador, *valor);
}

bool Digito(char c) { return c >= '0' && c <= '9'; }

// The position of the "." that ends the first sentence. A point between two digits belongs to a
// number (the thousands separator of an amount, a decimal point) and ends nothing, so an amount
// such as 1.500,50 is never cut in two.
std::string::size_type FimDaFrase(const std::string& texto) {
  for (std::string::size_type i = texto.find('.'); i != std::string::npos; i = texto.find('.', i + 1)) {
    const bool entreDigitos = i > 0 && i + 1 < texto.size() && Digito(texto[i - 1]) && Digito(texto[i + 1]);
    if (!entreDigitos) return i;
  }
  return std::string::npos;
}

}  // namespace

std::string PreencherObservacaoBoleto(const std::string& observacao, data::DataSet& titulos) {
  const Variant titulo = titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsVariant();
  const double abatimento = titulos.FieldByName("DESCONTO_ABATIMENTO").AsFloat();
  const double multa = titulos.FieldByName("VALOR_MULTA").AsFloat();
  const double diasProtesto = titulos.FieldByName("DIAS_PROTESTO").AsFloat();

  std::string texto = observacao;
  texto = Substituir(texto, "<numero nota>",
                     ValorDoTitulo("SELECT NS.NOTA_SAIDA"
                                   "  FROM korva_fin.relacionamento_titulo_receber RTR, korva_mat.nota_saida NS"
                                   " WHERE RTR.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
                                   "   AND RTR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER",
                                   titulo, "NOTA_SAIDA"));
  texto = Substituir(texto, "<numero pedido>",
                     ValorDoTitulo("/*PRG# 9070*/ SELECT P.NUMERO_PEDIDO"
                                   "  FROM korva_fin.relacionamento_titulo_receber RTR, korva_ven.pedido P"
                                   " WHERE RTR.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                                   "   AND RTR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER",
                                   titulo, "NUMERO_PEDIDO"));
  const std::string sqlTitulo =
      "SELECT CODIGO_CLIENTE, CODIGO_REPRESENTANTE FROM korva_fin.titulo_receber"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER";
  texto = Substituir(texto, "<codigo cliente>", ValorDoTitulo(sqlTitulo, titulo, "CODIGO_CLIENTE"));
  texto = Substituir(texto, "<codigo agente>", ValorDoTitulo(sqlTitulo, titulo, "CODIGO_REPRESENTANTE"));
  texto = ReplaceStr(texto, "<valor abatimento>",
                     abatimento > 0 ? " Conceder Abatimento de R$" + FormatFloat(",0.00", abatimento) +
                                          " sobre o Valor do Título"
                                    : "");
  texto = ReplaceStr(texto, "<valor_multa>", FormatFloat("####0.00", multa));
  texto = ReplaceStr(texto, "<dias protesto>",
                     diasProtesto > 0 ? "Sujeito a Protesto após " + FloatToStr(diasProtesto) + " dias do Vencimento"
                                      : "");
  return texto;
}

std::vector<std::string> MensagensBoleto(const std::string& texto) {
  std::vector<std::string> mensagens;
  if (Trim(texto).empty()) return mensagens;
  std::string resto = ReplaceStr(ReplaceStr(texto, "\r", ""), "\n", "");
  for (int i = 0; i < kMaximoMensagens; ++i) {
    const std::string::size_type ponto = FimDaFrase(resto);
    if (ponto == std::string::npos) break;
    const std::string frase = resto.substr(0, ponto + 1);
    resto.erase(0, ponto + 1);
    const std::string mensagem = TFMXUtils::RemoveAcento(LeftStr(Trim(frase), kTamanhoMensagem));
    if (!mensagem.empty()) mensagens.push_back(mensagem);
  }
  return mensagens;
}

std::string MontarJSONBoletos(data::DataSet* titulos, const TMapaCamposJSON& mapa, data::DataSet& observacao) {
  if (titulos == nullptr) return "";
  Json boletos = Json::array();
  for (titulos->First(); !titulos->Eof(); titulos->Next()) {
    Json boleto = Json::object();
    for (const TDeDadosParaJSON& entrada : mapa) EscreverCampo(boleto, *titulos, entrada, Destino::Registro);

    observacao.Close();
    observacao.Open();
    const std::string texto =
        PreencherObservacaoBoleto(observacao.FieldByName("OBSERVACAO_BOLETO").AsString(), *titulos);
    const std::vector<std::string> mensagens = MensagensBoleto(texto);
    for (size_t i = 0; i < mensagens.size(); ++i)
      boleto[fmt::format("TituloMensagem{:02}", i + 1)] = mensagens[i];
    boletos.push_back(std::move(boleto));
  }
  return Texto(boletos);
}

std::string MontarJSONImpressao(data::DataSet& dataSet, const TMapaCamposJSON& mapa,
                                const std::vector<std::string>& idsIntegracao) {
  Json impressao = Json::object();
  for (const TDeDadosParaJSON& entrada : mapa) EscreverCampo(impressao, dataSet, entrada, Destino::Impressao);
  Json boletos = Json::array();
  for (const std::string& id : idsIntegracao) boletos.push_back(id);
  impressao["Boletos"] = std::move(boletos);
  return Texto(impressao);
}

}  // namespace korva
