// The manual-invoice list's numbering of a note when its category is chosen in the header: the
// species, series and number a note with or without fiscal validity receives.
#include <string>

#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/nota_avulsa_numeracao.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }
int Inteiro(const Variant& valor) { return valor.IsNullOrEmpty() ? 0 : valor.AsInteger(); }

// The line of business under which the parameters' series always applies.
bool FrigorificoOuSaboaria(const std::string& ramo) { return ramo == "FRIG" || ramo == "SOAP"; }

}  // namespace

void TF_Nota_Avulsa::ReabreParametros() {
  Q_Parametros.Close();
  Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(Q_Empresa.FieldByName("CODIGO_EMPRESA").Value());
  Q_Parametros.Open();
}

void TF_Nota_Avulsa::ValidarCategoria_ComValidacao() {
  data::Query& nota = Q_Nota_Saida;
  const Variant empresa = Q_Empresa.FieldByName("CODIGO_EMPRESA").Value();
  const bool servico = detalhe_->NOTA_SERVICO_ELETRONICA == 1;
  const bool produtorRural = detalhe_->NFE_PRODUTOR_RURAL == 1;
  const std::string calculo = Texto(ValorConfig("CALCULO_FATURAMENTO"));
  const std::string ramo = RamoAtividadeEmpresa(empresa.IsNullOrEmpty() ? 0 : empresa.AsDouble());
  const auto parametro = [&](const char* campo) {
    return Q_Parametros.IsEmpty() ? Variant::Null() : Q_Parametros.FieldByName(campo).Value();
  };
  const auto numeroGerado = [&](const char* tipo) {
    Q_NumeroNFe.Close();
    Q_NumeroNFe.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
    Q_NumeroNFe.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
    Q_NumeroNFe.ParamByName("TIPO").SetAsString(tipo);
    Q_NumeroNFe.Open();
  };
  struct Fecha {
    data::Query& q;
    ~Fecha() { q.Close(); }
  } fecha{Q_NumeroNFe};

  ReabreParametros();
  numeroGerado("NS");
  const auto gerado = [&](const char* campo) {
    return Q_NumeroNFe.IsEmpty() ? Variant::Null() : Q_NumeroNFe.FieldByName(campo).Value();
  };

  // A category with its own series numbers its notes itself.
  if (!servico && Inteiro(gerado("UTILIZA_SERIE_ESPECIFICA")) == 1) {
    nota.FieldByName("ESPECIE").SetValue(gerado("ESPECIE_ESPECIFICA"));
    nota.FieldByName("SERIE").SetValue(gerado("SERIE_ESPECIFICA"));
    nota.FieldByName("NOTA_SAIDA").SetValue(gerado("NUMERO_NOTA"));
    return;
  }

  nota.FieldByName("ESPECIE").SetValue(parametro(servico ? "ESPECIE_NFSE" : "ESPECIE"));

  const bool serieDosParametros = FrigorificoOuSaboaria(ramo) ||
                                  (calculo.empty() && (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2)));
  if (serieDosParametros) {
    if (parametro("SERIE").IsNullOrEmpty() && !servico) {
      MessageDlg("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa " +
                     Texto(empresa) + ".",
                 mtError, {mbOK});
      Abort();
    }
    nota.FieldByName("SERIE").SetAsString(Texto(parametro("SERIE")));
  }

  if (utiliza_nfe == 1) {
    numeroGerado(servico ? "NFS" : produtorRural ? "NSP" : "NS");
    nota.FieldByName("NOTA_SAIDA").SetValue(gerado("NUMERO_NOTA"));
    nota.FieldByName("SERIE").SetValue(parametro(servico ? "SERIE_NFSE" : "SERIE"));
    return;
  }

  if (calculo == "METODO_A" || calculo == "METODO_I") {
    nota.FieldByName("NOTA_SAIDA").SetValue(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    return;
  }

  if (Inteiro(parametro("CONTROLA_NUMERACAO_NOTA")) != 0) {
    const std::string especie = Texto(parametro("ESPECIE"));
    const std::string serie = Texto(parametro("SERIE"));
    nota.FieldByName("NOTA_SAIDA").SetAsFloat(
        PulaMilhao(ProximoNumeroNota(empresa, {especie, serie, especie, serie})));
    nota.FieldByName("ESPECIE").SetAsString(especie);
    nota.FieldByName("SERIE").SetAsString(serie);
    return;
  }

  FiltroNumeroNota filtro;
  filtro.especieSaida = "NF";
  filtro.especieIgnoraCaixa = false;
  if (FrigorificoOuSaboaria(ramo) || calculo.empty()) filtro.serieSaida = Texto(parametro("SERIE"));
  nota.FieldByName("NOTA_SAIDA").SetAsFloat(PulaMilhao(ProximoNumeroNota(empresa, filtro)));
}

void TF_Nota_Avulsa::ValidarCategoria_SemValidacao() {
  data::Query& nota = Q_Nota_Saida;
  const Variant categoria = nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
  const std::string especie =
      Texto(BuscaValor("korva_ven.categoria_pedido", "ESPECIE", "SEQUENCIAL_CATEGORIA_PEDIDO", "", categoria));
  const std::string serie =
      Texto(BuscaValor("korva_ven.categoria_pedido", "SERIE", "SEQUENCIAL_CATEGORIA_PEDIDO", "", categoria));
  nota.FieldByName("ESPECIE").SetAsString(especie);
  nota.FieldByName("SERIE").SetAsString(serie);
  nota.FieldByName("NOTA_SAIDA").SetAsFloat(PulaMilhao(
      ProximoNumeroNota(Q_Empresa.FieldByName("CODIGO_EMPRESA").Value(), {especie, serie, especie, serie})));
}

}  // namespace korva::invoicing
