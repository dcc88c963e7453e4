#pragma once
// Fiscal questions shared by the item and note screens: single-phase fuel taxation, the region of
// a client's state and whether an NF-e or CT-e access key agrees with the note as typed.
#include <string>

#include "platform/base/datetime.h"
#include "platform/base/variant.h"

namespace korva {

class TDBEdit;

// Enables (white) or disables the ICMS deferral edit. flag -1 with a code looks the code's
// DIFERIMENTO up first (a code without a row, or a row without the flag, raises EConvertError);
// 1 enables; anything else disables the edit, paints it clMenu and sets its field to 0.
void AtivaCampoDiferimento(const std::string& codigoSituacaoTributaria, TDBEdit& edit, int flag);

// The DIEF substitution operation of a nature of operation within the given nature types (a
// comma-separated list of quoted codes, such as "'DE','FE'"): OPERACAO_ST_DIEF_SEM when the tax
// value is 0, else OPERACAO_ST_DIEF; Null when there is no row. A types text that is not such a
// list raises EDatabaseError before anything runs.
Variant RetornaOperacaoSTDief(const std::string& tiposNatureza, double codigoNatureza, double valorImposto);

// korva_ven.pkg_produto_origem_combustivel.produto_tributacao_monofasica of the product and kind
// ('P' by the item screens); 0 when it answers nothing.
int ProdutoTributacaoMonofasica(const std::string& tipo, double sequencialProduto);

// The taxable unit of the product's fiscal classification; empty when none.
std::string UnidadeTributavelProduto(double sequencialProduto);

// korva_mat.pkg_item_nota_servico.soma_ipi_base_calculo_icms for the product with that code:
// 1 when its IPI joins the ICMS base; 0 when there is no such product.
int SomaIPIBaseICMS(const std::string& codigoProduto, double sequencialCategoriaPedido, double codigoCliente);

// True when korva_mat.cnpj does not refuse the text and it is not the placeholder
// "99.999.999/9999-99".
bool CNPJValido(const std::string& cnpj);

// True when the tax situation is flagged as single-phase taxation and its last two digits are
// 02, 15, 53 or 61 (the single-phase ICMS situations of fuels). A code shorter than 3 characters
// is False; database errors pass to the caller.
bool TributacaoMonofasica(const std::string& cst);

// The region code of the client's state; empty when the client has no state (or no row).
std::string RegiaoUFCliente(double codigoCliente);

// Empty when the 44-digit key agrees with the typed note, else the message to show the user.
// Only the length and the check digit are tested when `cnpjCpfEmitente` is empty. Non-digit
// characters in a compared position raise EConvertError.
std::string ValidaChaveAcesso(const std::string& chave, int codigoEstado, const std::string& cnpjCpfEmitente,
                              TDateTime dataEmissao, int modelo, int serie, int numero,
                              const std::string& cnpjCpfOutraParte);

}  // namespace korva
