// The manual-invoice list's numbering of a note: the species, series and number a note with or
// without fiscal validity is proposed when its category is chosen in the header, and the number
// it takes as it is saved, under the database's lock, when another clerk's note took the one
// proposed meanwhile.
#include <string>

#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/nota_avulsa_numeracao.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

// Proposes a species, series and number when the note's category is chosen, and settles the number
// when the note is saved. The number comes from the generator query, from the highest number in
// use plus one, or from the note's own key. PropoeNumero keeps a drawn number in numeroProposto_
// together with a function that draws again from the same source. ConfirmaNumeroNota, queued for
// the writing of a new note, calls that function if the number was taken meanwhile and leaves a
// message in avisoNumeracao_ for AvisaNumeroGravado.
std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }
// Null and empty both read as 0, so an unset flag counts as switched off.
int Inteiro(const Variant& valor) { return valor.IsNullOrEmpty() ? 0 : valor.AsInteger(); }

// The line of business under which the parameters' series always applies.
bool FrigorificoOuSaboaria(const std::string& ramo) { return ramo == "FRIG" || ramo == "SOAP"; }

// Another note of the company holds the number: an outbound note of the same species and series,
// or an NF-e of the series (a closed manual note's NF-e carries its number).
constexpr const char* kSqlNumeroTomado = R"(/*PRG #4486*/
SELECT COUNT(1) FROM (
  SELECT 1 FROM korva_mat.NOTA_SAIDA
   WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND NOTA_SAIDA = :NOTA_SAIDA
     AND NVL(UPPER(ESPECIE), '-') = NVL(UPPER(:ESPECIE), '-') AND NVL(SERIE, '-') = NVL(:SERIE, '-')
     AND SEQUENCIAL_NOTA_SAIDA <> :SEQUENCIAL_NOTA_SAIDA
  UNION ALL
  SELECT 1 FROM korva_nfe.NOTA_FISCAL
   WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND NUMERO_DOCUMENTO = :NOTA_SAIDA
     AND NVL(CODIGO_MODELO_DOCUMENTO, '55') = '55' AND TO_CHAR(NVL(SERIE, 1)) = NVL(:SERIE, '1')))";

}  // namespace

// The parameters belong to one company, so the query is closed, bound to the current row of
// Q_Empresa and opened again.
void TF_Nota_Avulsa::ReabreParametros() {
  Q_Parametros.Close();
  Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(Q_Empresa.FieldByName("CODIGO_EMPRESA").Value());
  Q_Parametros.Open();
}

// The sources are tried in order and the first that applies returns: the category's own series,
// the generator when utiliza_nfe is 1, the note's key, the series under controlled numbering, and
// last the highest number of species "NF". Moving a branch changes which source wins.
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
  const Variant categoria = nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
  // Leaves Q_NumeroNFe open on its result, so gerado reads the answer to the latest type asked
  // for.
  const auto numeroGerado = [&](const char* tipo) {
    Q_NumeroNFe.Close();
    Q_NumeroNFe.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
    Q_NumeroNFe.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(categoria);
    Q_NumeroNFe.ParamByName("TIPO").SetAsString(tipo);
    Q_NumeroNFe.Open();
  };
  // The redraw functions capture their values by copy, because they are kept in numeroProposto_
  // and run at save time, after this method has returned.
  const auto propoeDoGerador = [&](const std::string& tipo, const Variant& numero) {
    PropoeNumero(numero.IsNullOrEmpty() ? 0 : numero.AsDouble(),
                 [this, empresa, categoria, tipo] { return NumeroDoGerador(empresa, categoria, tipo); });
  };
  // The first draw and the redraw apply the same skip: a highest number of 999999 gives 1000000,
  // which becomes 1000001.
  const auto propoeMaior = [&](const FiltroNumeroNota& filtro) {
    PropoeNumero(PulaMilhao(ProximoNumeroNota(empresa, filtro)),
                 [empresa, filtro] { return PulaMilhao(ProximoNumeroNota(empresa, filtro)); });
  };
  // Drops the proposal made for an earlier category, since the branch that uses the note's key
  // makes none of its own.
  numeroProposto_.reset();
  // The destructor closes the query on every way out, the early returns and the Abort included.
  struct Fecha {
    data::Query& q;
    ~Fecha() { q.Close(); }
  } fecha{Q_NumeroNFe};

  ReabreParametros();
  // Asked first with "NS" to learn whether the category has its own series; the number is asked
  // for again below when another type applies.
  numeroGerado("NS");
  const auto gerado = [&](const char* campo) {
    return Q_NumeroNFe.IsEmpty() ? Variant::Null() : Q_NumeroNFe.FieldByName(campo).Value();
  };

  // A category with its own series numbers its notes itself.
  if (!servico && Inteiro(gerado("UTILIZA_SERIE_ESPECIFICA")) == 1) {
    nota.FieldByName("ESPECIE").SetValue(gerado("ESPECIE_ESPECIFICA"));
    nota.FieldByName("SERIE").SetValue(gerado("SERIE_ESPECIFICA"));
    propoeDoGerador("NS", gerado("NUMERO_NOTA"));
    return;
  }

  nota.FieldByName("ESPECIE").SetValue(parametro(servico ? "ESPECIE_NFSE" : "ESPECIE"));

  // "FRIG" and "SOAP" take the parameters' series in every case. Other lines of business do so
  // only with no calculation method set, and with utiliza_nfe at 0, or at 1 with tipo_ambiente 2.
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
    const char* tipo = servico ? "NFS" : produtorRural ? "NSP" : "NS";
    numeroGerado(tipo);
    propoeDoGerador(tipo, gerado("NUMERO_NOTA"));
    // Replaces the series set above, so that a service note ends with SERIE_NFSE.
    nota.FieldByName("SERIE").SetValue(parametro(servico ? "SERIE_NFSE" : "SERIE"));
    return;
  }

  // The note's key serves as its number. No proposal is kept, so a clash found at save is reported
  // instead of being renumbered.
  if (calculo == "METODO_A" || calculo == "METODO_I") {
    nota.FieldByName("NOTA_SAIDA").SetValue(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    return;
  }

  // The same species and series filter both the outbound and the inbound notes, and the note is
  // given exactly the pair that was compared.
  if (Inteiro(parametro("CONTROLA_NUMERACAO_NOTA")) != 0) {
    const std::string especie = Texto(parametro("ESPECIE"));
    const std::string serie = Texto(parametro("SERIE"));
    propoeMaior({especie, serie, especie, serie});
    nota.FieldByName("ESPECIE").SetAsString(especie);
    nota.FieldByName("SERIE").SetAsString(serie);
    return;
  }

  // Only the outbound side is filtered, with "NF" compared exactly; the inbound notes that the
  // draw covers count whatever their species or series.
  FiltroNumeroNota filtro;
  filtro.especieSaida = "NF";
  filtro.especieIgnoraCaixa = false;
  if (FrigorificoOuSaboaria(ramo) || calculo.empty()) filtro.serieSaida = Texto(parametro("SERIE"));
  propoeMaior(filtro);
}

// Here the category itself supplies the species and series, and the draw compares both sides with
// that pair.
void TF_Nota_Avulsa::ValidarCategoria_SemValidacao() {
  data::Query& nota = Q_Nota_Saida;
  const Variant categoria = nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
  const std::string especie =
      Texto(BuscaValor("korva_ven.categoria_pedido", "ESPECIE", "SEQUENCIAL_CATEGORIA_PEDIDO", "", categoria));
  const std::string serie =
      Texto(BuscaValor("korva_ven.categoria_pedido", "SERIE", "SEQUENCIAL_CATEGORIA_PEDIDO", "", categoria));
  nota.FieldByName("ESPECIE").SetAsString(especie);
  nota.FieldByName("SERIE").SetAsString(serie);
  const Variant empresa = Q_Empresa.FieldByName("CODIGO_EMPRESA").Value();
  const FiltroNumeroNota filtro{especie, serie, especie, serie};
  PropoeNumero(PulaMilhao(ProximoNumeroNota(empresa, filtro)),
               [empresa, filtro] { return PulaMilhao(ProximoNumeroNota(empresa, filtro)); });
}

// The number is remembered beside the field so that the save can tell a proposal from a number
// typed over it.
void TF_Nota_Avulsa::PropoeNumero(double numero, std::function<double()> sorteio) {
  Q_Nota_Saida.FieldByName("NOTA_SAIDA").SetAsFloat(numero);
  numeroProposto_ = NumeroProposto{numero, std::move(sorteio)};
}

// Returns 0 when the generator has no row or no number. The query is closed afterwards, as this
// also runs during a save, long after the category was chosen.
double TF_Nota_Avulsa::NumeroDoGerador(const Variant& empresa, const Variant& categoria, const std::string& tipo) {
  Q_NumeroNFe.Close();
  Q_NumeroNFe.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_NumeroNFe.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(categoria);
  Q_NumeroNFe.ParamByName("TIPO").SetAsString(tipo);
  Q_NumeroNFe.Open();
  const Variant numero = Q_NumeroNFe.IsEmpty() ? Variant::Null() : Q_NumeroNFe.FieldByName("NUMERO_NOTA").Value();
  Q_NumeroNFe.Close();
  return numero.IsNullOrEmpty() ? 0 : numero.AsDouble();
}

// The note's own key is excluded, so a row already written in the same transaction does not count
// as a clash with itself.
bool TF_Nota_Avulsa::NumeroTomado(data::DataSet& nota, double numero) {
  data::Query tomado("Data_Base");
  tomado.Name = "Q_NumeroTomado";
  tomado.SQL.SetText(kSqlNumeroTomado);
  tomado.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  tomado.ParamByName("ESPECIE").SetValue(nota.FieldByName("ESPECIE").Value());
  tomado.ParamByName("SERIE").SetValue(nota.FieldByName("SERIE").Value());
  tomado.ParamByName("NOTA_SAIDA").SetAsFloat(numero);
  tomado.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  tomado.Open();
  return tomado.Fields(0).AsInteger() > 0;
}

// A free number, or none, is left alone. If 120 was proposed and has been taken, the source is
// drawn again; had the clerk typed 120 over another proposal, the save would be refused, since a
// typed number is not replaced silently.
void TF_Nota_Avulsa::ConfirmaNumeroNota(data::DataSet& nota) {
  data::Field& campo = nota.FieldByName("NOTA_SAIDA");
  if (campo.IsNull() || !NumeroTomado(nota, campo.AsFloat())) return;
  const double numero = campo.AsFloat();
  if (!numeroProposto_ || numeroProposto_->numero != numero)
    throw Exception("Já existe uma nota com o número " + FormatFloat("0", numero) + " da espécie " +
                    Texto(nota.FieldByName("ESPECIE").Value()) + " e série " + Texto(nota.FieldByName("SERIE").Value()) +
                    " nesta empresa. Informe outro número.");
  // The draw looks at outbound and inbound notes, while NumeroTomado also looks at NF-e records,
  // so a fresh number can still be held. It then moves up one at a time until free.
  double novo = numeroProposto_->sorteio();
  while (NumeroTomado(nota, novo)) novo = PulaMilhao(novo + 1);
  campo.SetAsFloat(novo);
  // Keeps the proposal equal to the field, so that a repeated save still recognises the number as
  // drawn.
  numeroProposto_->numero = novo;
  avisoNumeracao_ = "O número " + FormatFloat("0", numero) + " foi utilizado por outro usuário enquanto a nota era " +
                    "digitada: a nota foi gravada com o número " + FormatFloat("0", novo) + ".";
}

// The text is copied and cleared before the dialog opens, so the notice appears once for each
// renumbering.
void TF_Nota_Avulsa::AvisaNumeroGravado() {
  if (avisoNumeracao_.empty()) return;
  const std::string aviso = avisoNumeracao_;
  avisoNumeracao_.clear();
  MessageDlg(aviso, mtInformation, {mbOK});
}

}  // namespace korva::invoicing
