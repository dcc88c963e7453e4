#pragma once
// Checks of an inbound item's CFOP, tax situations (ICMS, IPI, PIS/COFINS) and PIS/COFINS credit
// codes against the fiscal registers. The same routines put the item form's tax fields into the
// state the situation allows: a rate the situation does not admit is locked and zeroed, and a
// tax's released box (the user types the value instead of having it computed) is enabled only
// where a typed value makes sense. With messages on, a failed check shows its error box and
// returns false. Database errors reach the caller.
#include <string>

#include "platform/base/variant.h"

namespace korva {
class TDBEdit;
class TDBCheckBox;
}  // namespace korva

namespace korva::purchasing {

// The CFOP must exist and be of entry operations ('E').
bool ValidaCFOPEntrada(double cfop);

// The credit type (base) must be one the CFOP allows: its description goes into `descricao`'s
// field; otherwise that field is cleared, the error names the CFOP and the result is false (a
// missing code fails too).
bool ValidaTipoCreditoCFOP(TDBEdit* descricao, double cfop, const Variant& codigoTipoCredito);
bool ValidaBaseCreditoCFOP(TDBEdit* descricao, double cfop, const Variant& codigoBaseCredito);

// A natural-person supplier may only take a PIS/COFINS situation that allows natural persons.
bool ValidaCSTPisCofinsPessoaFisica(const std::string& cst, double codigoFornecedor);

// The ICMS situation must be registered. With messages on and a category without ST
// reimbursement, a taxed situation without rate or value warns (the result stays true).
// `transferencia` and `regimeEspecial` are the category's ICMS-transfer and special-regime flags.
bool ValidaCSTICMSEntrada(const std::string& cst, bool mensagens, TDBEdit* aliquota, int transferencia, TDBEdit* valor,
                          TDBCheckBox* liberado, const std::string& categoria, int regimeEspecial);

// The IPI situation must be registered and of entry operations; a taxed one (not at rate zero)
// needs rate and value above 0 when messages are on.
bool ValidaCSTIPIEntrada(const std::string& cst, bool mensagens, TDBEdit* aliquota, TDBEdit* valor,
                         TDBCheckBox* liberado);

// The PIS/COFINS situation must be registered and of entry operations; a taxed one (not at rate
// zero) needs both rates and both values above 0 when messages are on. A situation without tax
// (type 2) or at rate zero locks and zeroes the four fields.
bool ValidaCSTPisCofinsEntrada(const std::string& cst, bool mensagens, TDBEdit* aliquotaPis, TDBEdit* valorPis,
                               TDBEdit* aliquotaCofins, TDBEdit* valorCofins, TDBCheckBox* liberadoPis,
                               TDBCheckBox* liberadoCofins);

// With a box: the value field is writable (light yellow) only while the box is checked.
bool AjustaCampoLiberado(TDBEdit* valor, TDBCheckBox* liberado);

// A value computed from a base and a rate (ISS): with a box, the box is usable only while both
// are above 0 (otherwise cleared), and the value field writable only while the box is checked.
bool AjustaCampoLiberadoBaseAliquota(TDBEdit* base, TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* liberado);

// The ICMS of a relieved operation: `devido` is the tax on the base reduced by `reducao` percent
// and `desonerado` the tax the relief spares; both to two decimals, halves to the even neighbour.
void CalculaValorDesonerado(double valor, double aliquota, double reducao, double& devido, double& desonerado);

// The item's DIFAL form of calculation ('U' single base by default, 'D' double base) from the
// ICMS entry rules (automatic entry taxes on), the material's fiscal classification or the
// supplier.
std::string BuscaFormaCalculoDifal(const std::string& cst, const std::string& ufOrigem, const std::string& ufDestino,
                                   double codigoFornecedor, double codigoMaterial, double categoria,
                                   double naturezaEstabelecimento, double enquadramento, double classificacaoFiscal,
                                   double cfop, double dataEntrada);

// The DIFAL base and value of an item as the server computes them (both 0 first): the base from
// the goods value, the rate difference and the rates (the typed base when `liberaBase` is 1),
// then the value from that base.
void CalculaDifAliquota(const std::string& forma, double& valorDifal, double& baseDifal, double valorMercadoria,
                        double diferencial, double aliquotaOrigem, double aliquotaInterna, int liberaBase,
                        double baseDigitada);

}  // namespace korva::purchasing
