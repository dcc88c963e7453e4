#include "frame/item_tax_formulas.h"

#include "frame/utils/number_utils.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva {

namespace {

constexpr const char* kDatabase = "Data_Base";

int Inteiro(const data::Field& campo) { return campo.IsNull() ? 0 : campo.AsInteger(); }

}  // namespace

const char* const kMensagemGrupoSemDifal =
    "Não é possível realizar esta operação porque o Grupo de ICMS está configurado para não calcular DIFAL para "
    "cliente Consumidor Final Contribuinte de ICMS!";

double Centavos(double valor) { return Arredondar(2, valor); }

SituacaoTributariaICMS LeSituacaoTributariaICMS(const std::string& cst) {
  data::Query query(kDatabase);
  query.SQL.SetText(
      "SELECT /*PRG# 4489*/ DESCRICAO, CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO, SUBSTITUICAO_TRIBUTARIA, "
      "DIFERIMENTO FROM korva_fis.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO");
  query.ParamByName("CODIGO").SetAsString(cst);
  query.Open();
  SituacaoTributariaICMS situacao;
  if (query.IsEmpty()) return situacao;
  situacao.existe = true;
  situacao.descricao = query.FieldByName("DESCRICAO").AsString();
  situacao.codigoTipoTributacao = Inteiro(query.FieldByName("CODIGO_TIPO_TRIBUTACAO"));
  situacao.codigoTipoReducao = Inteiro(query.FieldByName("CODIGO_TIPO_REDUCAO"));
  situacao.substituicaoTributaria = Inteiro(query.FieldByName("SUBSTITUICAO_TRIBUTARIA"));
  situacao.diferimento = Inteiro(query.FieldByName("DIFERIMENTO"));
  return situacao;
}

bool EmpresaPossuiBeneficioICMS(const std::string& cst, double codigoEmpresa) {
  data::Query query(kDatabase);
  query.SQL.SetText(
      "SELECT /*PRG# 4489*/ CODIGO_BENEFICIO FROM korva_fis.EMPRESA_BENEFICIO_ICMS "
      "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA");
  query.ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
  query.ParamByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(cst);
  query.Open();
  return !query.IsEmpty();
}

double QuantidadeTributavel(const std::string& unidadeTributavel, const std::string& unidadeItem, double quantidade,
                            bool zeroSemQuantidade) {
  const std::string unidade = UpperCase(unidadeItem);
  if (unidade == unidadeTributavel) return quantidade;
  const bool converte = (unidadeTributavel == "TON" && unidade == "KG") ||
                        (unidadeTributavel == "G" && unidade == "KG") || (unidadeTributavel == "KG" && unidade == "MC");
  if (!converte) return quantidade;
  if (quantidade <= 0) return zeroSemQuantidade ? 0 : quantidade;
  if (unidadeTributavel == "TON") return quantidade / 1000;
  if (unidadeTributavel == "G") return quantidade * 1000;
  // A product taxed by the kilogram sold by the thousand cubic metres carries no taxable quantity.
  return 0;
}

double FatorPercentualDestino(double percentual) { return percentual > 2 ? percentual / 100 : percentual; }

ValoresColunas CalculaValoresICMSMonofasico(const EntradaICMSMonofasico& e) {
  const double q = e.quantidade;
  if (e.sufixo == "02") {
    return {{"BASE_CALCULO_ICMS", q}, {"VALOR_ICMS_NFE", Centavos(e.aliquota * q)}};
  }
  if (e.sufixo == "15") {
    const double m = e.indiceMistura;
    const double base = Centavos(q - q * m / 100);
    const double propria = 1 - m / 100;
    const double quantidadeRetencao = propria == 0 ? 0 : Centavos(base / propria * m / 100);
    double valorRetencao = Centavos(e.adRemReten * quantidadeRetencao);
    const std::string anp = Trim(e.codigoProdutoAnp);
    // Only these fuels of the ANP list keep the destination's share of the retained ICMS.
    if (anp == "420102004" || anp == "420102005" || anp == "420105001") {
      const double k = e.percentualDestino > 2 ? 100 : 1;
      valorRetencao = valorRetencao * e.percentualDestino / k;
    }
    return {{"BASE_CALCULO_ICMS", base},
            {"VALOR_ICMS_NFE", Centavos(e.aliquota * base)},
            {"QBCMONORETEN", quantidadeRetencao},
            {"VICMSMONORETEN", valorRetencao}};
  }
  if (e.sufixo == "53") {
    const double operacao = Centavos(e.aliquota * q);
    const double diferido = e.diferido <= 0 ? 0 : Centavos(e.diferido / 100 * operacao);
    return {{"BASE_CALCULO_ICMS", q},
            {"VICMSMONOOP", operacao},
            {"VICMSMONODIF", diferido},
            {"VALOR_ICMS_NFE", Centavos(operacao - diferido)}};
  }
  if (e.sufixo == "61") {
    return {{"BASE_CALCULO_ICMS", 0},
            {"VALOR_ICMS_NFE", 0},
            {"QBCMONORET", q},
            {"VICMSMONORET", Centavos(e.adRemRet * q)}};
  }
  return {};
}

double DesoneracaoPorDentro(double valor, double aliquota) { return valor / (1 - aliquota / 100) * aliquota / 100; }

double DesoneracaoComReducao(double valor, double aliquota, double reducao) {
  return valor * (1 - aliquota / 100 * (1 - reducao / 100)) / (1 - aliquota / 100) - valor;
}

CaminhoDifal EscolheCaminhoDifal(int naoContribuinte, int indicador, int consumidorFinal, const std::string& forma) {
  const bool contribuinteConsumidorFinal = indicador == 1 && consumidorFinal == 1;
  if (naoContribuinte == 1 || (forma == "U" && contribuinteConsumidorFinal)) return CaminhoDifal::BaseUnica;
  if (forma == "D" && contribuinteConsumidorFinal) return CaminhoDifal::BaseDupla;
  return CaminhoDifal::Nenhum;
}

std::optional<DifalBaseDupla> CalculaDifalBaseDupla(double valorTotal, double valorIcms, double aliquotaInterna,
                                                    double reducaoDestino, double percentualFundo,
                                                    double aliquotaInterestadual, double partilhaDestino) {
  double v = Centavos(valorTotal - valorIcms);
  if (reducaoDestino > 0) v = Centavos(v - reducaoDestino * v / 100);
  double t = (aliquotaInterna + percentualFundo) / 100;
  if (t >= 1 && aliquotaInterna < 100) t = aliquotaInterna / 100;
  if (t >= 1) return std::nullopt;
  DifalBaseDupla difal;
  difal.baseDestino = Centavos(v / (1 - t));
  const double destino = Centavos(t * difal.baseDestino);
  const double origem = Centavos(aliquotaInterestadual * valorTotal / 100);
  difal.valorFundo = percentualFundo <= 0 ? 0 : Centavos(percentualFundo / 100 * valorTotal);
  const double diferenca = destino - origem;
  difal.valorDestino = Centavos((diferenca - difal.valorFundo) * partilhaDestino / 100);
  difal.valorRemetente = Centavos(diferenca - difal.valorFundo - difal.valorDestino);
  return difal;
}

}  // namespace korva
