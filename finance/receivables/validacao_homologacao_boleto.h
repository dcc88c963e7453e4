#pragma once
// The boleto homologation key (U_ValidacaoHomologacaoBoleto). Once the bank has tested the
// boletos of a bank account and collection species (korva_fin.homologacao_boleto), the
// configuration it approved must not change unnoticed: the configuration that shapes a laser
// boleto is turned into one text of 58 values joined by "|", kept scrambled as the combination's
// key while it is in homologation, and compared value by value with the key once it is
// homologated, each changed value recorded as a divergence
// (korva_fin.divergencia_homologacao_boleto, the divergences of the last check only).
//
// The statements run in the caller's transaction; none is started or committed here.
#include <string>
#include <vector>

#include "platform/base/variant.h"
#include "platform/data/query.h"

namespace korva::edoc {
class TF_eDocImpressaoBoleto;
}

namespace korva::finance {

// One homologation row; the unit keeps one as its current homologation.
struct THomologacaoBoleto {
  double Id_homologacao_boleto = 0;  // 0: no row
  Variant Homologado;                // as text; "0" or empty: still in homologation
  std::string Chave_boleto;
  std::string Data_chave_boleto;
  std::string Usuario_chave_boleto;
  std::string Versao_chave_boleto;
  std::string Descricao_conta;
  double Sequencial_titulo_receber = 0;
  double Id_especie_cobranca = 0;
  double sequencial_conta_corrente = 0;
};

// The unit's current homologation.
THomologacaoBoleto& HomologacaoAtual();

// Checks the configuration of the current row of the form's laser-boleto query against its
// combination's homologation: stores it as the key (with a history row and the warning that the
// account is in homologation) or records its divergences from the stored key.
void ValidaHomologacaoBoletoLaser(edoc::TF_eDocImpressaoBoleto& form);
// True when the last check recorded a divergence.
bool ExisteDivergenciaHomologacao();
// The configuration text (layout 1) of the laser query's current row.
std::string MontaChaveHomologacao(data::DataSet& laser, data::DataSet& parametrosFinanceiro,
                                  data::DataSet& parametrosVenda, const std::string& dadosAgencia,
                                  const std::string& postoAgencia, const std::string& observacao);
// Reads the homologation of the combination into the current homologation (cleared first).
THomologacaoBoleto CarregaHomologacaoBoleto(double sequencial_conta_corrente, double id_especie_cobranca);
void LimpaHomologacaoBoleto();
void LimpaDivergenciaHomologacao();
void GravaChaveHomologacao(const std::string& chave);
void VerificaChaveHomologacao(const std::string& texto);
void ComparaChaveHomologacao(const std::vector<std::string>& homologado, const std::vector<std::string>& atual);
void InsereDivergenciaHomologacao(const std::string& campo, const std::string& antigo, const std::string& novo);

// The label recorded for position `posicao` (0 … 57) of the configuration text.
const std::string& RotuloChaveHomologacao(size_t posicao);

// Boleto generation's question for the receivables screens: checks the current title and, when a
// divergence was recorded, refuses its boleto (an error carrying the refusal when the caller
// wants errors raised, else the message and the divergence report); true when it was refused.
bool DivergenciaHomologacaoBoleto(edoc::TF_eDocImpressaoBoleto& form);
// Attaches that question to boleto generation (at library start-up).
void RegistraValidacaoHomologacaoBoleto();

}  // namespace korva::finance
